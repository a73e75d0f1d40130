#pragma once

#include "data/saves/Provider.h"
#include "engine/storage/DataFolder.h"

namespace QuorvexGames::Valdrune {

/// Saves a changed record at the data folder's next commit, which ends the frame, so that all one frame changed lands
/// together; also when the game is suspended or ends, and when it is destroyed.
template <class T>
class Autosave final : public ProviderDecorator<T> {
public:
    explicit Autosave(std::unique_ptr<IProvider<T>> origin) : ProviderDecorator<T>(std::move(origin)) {
        DataFolder::Instance().Staging.Subscribe(this, &Autosave::SaveIfBehind);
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
    }

    void SaveIfBehind() {
        if (_isBehind)
            Save();
    }

    bool _isBehind = false;
};

} // namespace QuorvexGames::Valdrune
