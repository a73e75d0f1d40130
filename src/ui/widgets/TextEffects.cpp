/*
 * Adjusts label text in two ways: one component adds an affix to whatever a label is given, the
 * other launches a floating text that removes itself.
 */
#include "ui/widgets/TextEffects.h"

#include "engine/base/Log.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Label.h"

namespace QuorvexGames::Valdrune {

void DynamicTextModifier::OnFirstFrame() {
    Label* label = GetComponent<Label>();
    if (!label)
        return Log::Error("Text component is not assigned.");
    Modify(*label);
    label->TextChanged.Subscribe(this, [this, label] { Modify(*label); });
}

void DynamicTextModifier::Modify(Label& label) {
    const std::string& text = label.Text();
    if (text == _modifiedText)
        return;
    // Stored before SetText, so that a change notice for this very text is recognised above and
    // gets no second affix: "5" with "%" becomes "5%", and "5%" is then left alone.
    _modifiedText = position == ModificationPosition::End ? text + modificationText : modificationText + text;
    label.SetText(*_modifiedText);
}

void PowerUpText::Launch(Vec3 position, std::string value, Color color) {
    auto& text = GetObject().RequireComponent<Label>();
    text.SetText(std::move(value));
    text.Color = color.WithAlpha(1);
    GetTransform().SetPosition(position + offset);
    Tweens::Move(GetTransform(), position + offset + Axis::Up * distance, time);
    // A relaunch drops the earlier fade, which would otherwise work against the new one.
    _fade.Kill();
    _fade = Tweens::Fade(text, 0, time).SetEase(Ease::Linear);
    Run(After(Delay(time), [this] { GetObject().Destroy(); }));
}

} // namespace QuorvexGames::Valdrune
