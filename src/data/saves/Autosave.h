#pragma once

#include "data/saves/Provider.h"
#include "engine/Runtime.h"

namespace QuorvexGames::Valdrune {

/// Saves a changed record once, on the next frame, or sooner when the game is suspended or ends. A failed write is
/// tried again after the next change, and at those two moments.
template <class T>
class Autosave final : public ProviderDecorator<T> {
public:
    explicit Autosave(std::unique_ptr<IProvider<T>> origin) : ProviderDecorator<T>(std::move(origin)) {
        Runtime::Instance().Suspending.Subscribe(this, &Autosave::SaveIfBehind);
    }
    ~Autosave() override { SaveIfBehind(); }

    bool Save() override {
        _isBehind = !ProviderDecorator<T>::Save();
        return !_isBehind;
    }

private:
    void OnChanged() override {
        ProviderDecorator<T>::OnChanged();
        _isBehind = true;
        // A waiting save is left alone: put off at each change, it could be put off for ever.
        if (!_pendingSave.IsRunning())
            _pendingSave = this->Run(After(NextFrame(), [this] { SaveIfBehind(); }));
    }

    void SaveIfBehind() {
        if (_isBehind)
            Save();
    }

    TaskHandle _pendingSave;
    bool _isBehind = false;
};

} // namespace QuorvexGames::Valdrune
