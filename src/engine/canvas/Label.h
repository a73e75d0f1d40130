#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/TextStyle.h"

#include <limits>

namespace QuorvexGames::Engine {

struct TextLayout;

/// A text. Right-to-left and joined scripts are given in their natural order, and shaped here.
class Label final : public Graphic {
public:
    TextStyle Style;
    float MaxWidth = 10000;
    int MaxVisibleCharacters = std::numeric_limits<int>::max();
    Event<> TextChanged;

    explicit Label(std::string text = {}, TextStyle style = {});
    ~Label() override;

    /// Its rectangle takes the width of its text, up to `MaxWidth`.
    bool FitsWidth() const { return _fitsWidth; }
    void SetFitsWidth(bool fits);
    /// Likewise the height.
    bool FitsHeight() const { return _fitsHeight; }
    void SetFitsHeight(bool fits);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// Without markup.
    std::string PlainText() const;

    /// The size of the text as it is laid out in its rectangle, and the font size that it has there.
    Vec2 TextSize();
    /// Where the text lies in its own space, as it is laid out and aligned in its rectangle.
    Rect TextRect();
    float FittedSize();
    /// Whether even at its smallest it is cut short or runs out of its rectangle.
    bool Overflows();
    int CharacterCount();
    /// The x, in its own space, at which the character of that index starts; the end of the text beyond the last.
    float CharacterX(int index);

    void Paint(CanvasPainter& painter) override;

private:
    bool FitRect() override;
    bool HasFitChanged() const override { return Style != _fittedStyle || MaxWidth != _fittedMaxWidth; }
    void OnDestroy() override;
    const TextLayout& Layout();
    Vec2 TopLeft(const TextLayout& layout) const;

    std::string _text;
    bool _fitsWidth = false, _fitsHeight = false; ///< Only a label that fits is marked for the layout.
    std::unique_ptr<TextLayout> _layout;          ///< For the style and the box below; empty once the text has changed.
    TextStyle _layoutStyle;
    Vec2 _layoutBox;
    TextStyle _fittedStyle; ///< And the width below: what it last fitted its rectangle with.
    float _fittedMaxWidth = 0;
};

} // namespace QuorvexGames::Engine
