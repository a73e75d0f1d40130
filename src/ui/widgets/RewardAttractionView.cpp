/*
 * Sends a burst of currency particles from a point to the matching icon in the header. Build fixes
 * the look and currency of a view once, while Play attaches it to a parent, aims the emitter and
 * starts it. RewardAttractionExtension::Play takes such a view from a pool, and the emitter calls
 * Release when its last particle has finished.
 */
#include "ui/widgets/RewardAttractionView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasParticles.h"
#include "ui/windows/CurrencyGroup.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

RewardAttractionView& RewardAttractionView::Build(GameObject& root, MoneyType currency) {
    auto& view = root.AddComponent<RewardAttractionView>();
    view._currency = currency;
    auto& emitter = RectTransform::Of(root).CreateChild("Emitter").GetObject().AddComponent<CanvasParticles>();
    emitter.Sprite = currency == MoneyType::Gems ? "gems" : "cash";
    emitter.Burst = 6;
    emitter.Rate = 24;
    emitter.Duration = 0.4f;
    emitter.Lifetime = 0.8f;
    emitter.Radius = 40;
    emitter.Speed = {500, 1100};
    emitter.Drag = 4;
    emitter.Size = {72, 96};
    emitter.Spin = {-120, 120};
    emitter.EndScale = 0.75f;
    emitter.FadeOut = 0;
    emitter.LastParticleFinished.Subscribe(&view, &RewardAttractionView::Release);
    view._emitter = emitter;
    return view;
}

void RewardAttractionView::Play(Transform& parent, Vec3 position) {
    GetTransform().SetParent(&parent, Keep::Local);
    // Clears whatever local placement an earlier use left. The emitter is positioned afterwards,
    // since moving its parent would carry it along.
    GetTransform().ResetLocal();
    RectTransform::Of(*this).PlaceCenter(Anchor::Center, {}, {});
    const CurrencyGroup& header = *UIManager::Instance()._currencyGroup;
    _emitter->GetTransform().SetPosition(position);
    // Any currency other than gems flies to the coin icon.
    _emitter->Attractor = _currency == MoneyType::Gems ? header.GemsIcon : header.CoinsIcon;
    _emitter->Play();
}

void RewardAttractionExtension::Play(RewardAttractionPool& pool, MoneyType currency, Vec3 position) {
    const UIManager& ui = UIManager::Instance();
    // A currency without a label in the header takes no view from the pool.
    if (ui._currencyGroup->GetLabel(currency))
        pool.Take(currency).Play(ui._constantParent->GetTransform(), position);
}

} // namespace QuorvexGames::Valdrune
