/*
 * Lays out a text on demand, paints it and, when asked to, sizes its rectangle by it. Measuring
 * and painting go through `Layout`, which keeps one `TextLayout` until the text, the style or the
 * box changes. `FitRect` measures by the same path and writes the size back to the rectangle; the
 * fit setters, and `SetText` on a label that fits, ask for the layout pass that leads there.
 * Positions inside a layout count from its top left corner, which `TopLeft` places in the label's
 * own space.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/draw/CanvasPainter.h"
#include "engine/canvas/draw/SpriteLibrary.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

namespace QuorvexGames::Engine {

namespace {

/// Small glyphs are painted twice as large as they show, which keeps them sharp and evenly spaced between pixels.
int PaintedSize(float pixels) {
    constexpr float Small = 48, Largest = 256;
    // 30 pixels are painted at 60, 60 at 96 and 300 at 256.
    return std::max(4, RoundToInt(std::min(pixels < Small ? 2 * pixels : std::max(2 * Small, pixels), Largest)));
}

} // namespace

Label::Label(std::string text, TextStyle style) : Style(style), _text(std::move(text)) {}

// Defined here, where `TextLayout` is complete, as `_layout` needs that to delete it.
Label::~Label() = default;

void Label::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    // `Layout` compares only the style and the box, so a new text has to drop the old layout
    // itself.
    _layout.reset();
    if (_fitsWidth || _fitsHeight)
        Canvases::Unsettle(GetTransform());
    TextChanged.Raise();
}

std::string Label::PlainText() const {
    return Style.RichText ? Markup::Strip(_text) : _text;
}

Vec2 Label::TextSize() {
    return Layout().Size;
}

Rect Label::TextRect() {
    const TextLayout& layout = Layout();
    const Vec2 topLeft = TopLeft(layout);
    return {{topLeft.x, topLeft.y - layout.Size.y}, {topLeft.x + layout.Size.x, topLeft.y}};
}

float Label::FittedSize() {
    return Layout().FontSize;
}

bool Label::Overflows() {
    return Layout().Overflows;
}

int Label::CharacterCount() {
    return Layout().CharacterCount;
}

float Label::CharacterX(int index) {
    const TextLayout& layout = Layout();
    // An index that no piece carries gives the full width of the text.
    const auto piece = std::ranges::find(layout.Pieces, index, &TextLayout::Piece::Index);
    return TopLeft(layout).x + (piece == layout.Pieces.end() ? layout.Size.x : piece->Pen.x);
}

void Label::Paint(CanvasPainter& painter) {
    if (_text.empty())
        return;
    const TextLayout& layout = Layout();
    const Vec2 topLeft = TopLeft(layout);
    const float em = layout.FontSize;
    if (!painter.IsVisible({topLeft - Vec2(0, layout.Size.y) - em, topLeft + Vec2(layout.Size.x, 0) + em}))
        return;

    const int size = PaintedSize(em * painter.Resolution());
    const float unitsPerPixel = em / float(size);
    const auto penOf = [&](const TextLayout::Piece& piece) {
        // Only the height is snapped, so the spacing of the letters stays as it was laid out.
        return Vec2(topLeft.x + piece.Pen.x, painter.Snap(topLeft + piece.Pen).y);
    };
    const auto paintGlyph = [&](const TextLayout::Piece& piece, float outline, float drop) {
        const Atlas::Region& glyph = painter.Glyph(*piece.Ink, size, outline, drop);
        const Vec2 corner = penOf(piece) + Vec2(-glyph.Origin.x, glyph.Origin.y - glyph.Size.y) * unitsPerPixel;
        painter.Quad({corner, corner + Vec2(glyph.Size) * unitsPerPixel}, &glyph);
    };

    if (Style.Outline > 0 || Style.Shadow > 0) {
        // It lies under the letters, so it fades faster than they do or it would show through them.
        painter.SetInk(Style.OutlineColor.WithAlpha(Style.OutlineColor.A * painter.Opacity()));
        const float pixelsPerStyleUnit = float(size) / Style.Size;
        // A pass of its own, so that no outline lies over a neighbour's letter.
        for (const TextLayout::Piece& piece : layout.Pieces)
            if (piece.Ink && piece.Index < MaxVisibleCharacters)
                paintGlyph(piece, Style.Outline * pixelsPerStyleUnit, Style.Shadow * pixelsPerStyleUnit);
    }
    for (const TextLayout::Piece& piece : layout.Pieces) {
        if (piece.Index >= MaxVisibleCharacters)
            continue;
        if (piece.Ink) {
            painter.SetInk(piece.Tint.value_or(Color.WithAlpha(1)));
            paintGlyph(piece, 0, 0);
        } else if (!piece.Icon.empty()) {
            const Vec2 iconSize(TextLayout::IconSize * em);
            const Vec2 corner = penOf(piece) + Vec2(0, (layout.CapHeight - iconSize.y) / 2);
            painter.SetInk(Color::White());
            painter.Quad({corner, corner + iconSize},
                         &painter.SpriteFor(SpriteLibrary::Instance().Get(piece.Icon), iconSize));
        }
    }
}

void Label::SetFitsWidth(bool fits) {
    _fitsWidth = fits;
    // Both flags count: a label that stops fitting one way must stay marked while it fits the
    // other.
    MarkForWalks(_fitsWidth || _fitsHeight);
    Canvases::Unsettle(GetTransform());
}

void Label::SetFitsHeight(bool fits) {
    _fitsHeight = fits;
    MarkForWalks(_fitsWidth || _fitsHeight);
    Canvases::Unsettle(GetTransform());
}

bool Label::FitRect() {
    if (!_fitsWidth && !_fitsHeight)
        return false;
    // Kept for `HasFitChanged`, since both fields are public and change without a call.
    _fittedStyle = Style;
    _fittedMaxWidth = MaxWidth;
    const Vec2 own = GetRect().Size(), text = TextSize();
    GetRect().SetSize({_fitsWidth ? text.x : own.x, _fitsHeight ? text.y : own.y});
    return true;
}

void Label::OnDestroy() {
    Canvases::Unsettle(GetTransform());
}

const TextLayout& Label::Layout() {
    const Vec2 own = GetRect().Size();
    // A fitted side gets its limit instead of its present size, or the text would be held to the
    // size it was given last time and could not grow again.
    const Vec2 box(_fitsWidth ? MaxWidth : own.x, _fitsHeight ? std::numeric_limits<float>::max() : own.y);
    if (!_layout || _layoutBox != box || _layoutStyle != Style) {
        _layout = std::make_unique<TextLayout>(_text, Style, box);
        _layoutBox = box;
        _layoutStyle = Style;
    }
    return *_layout;
}

Vec2 Label::TopLeft(const TextLayout& layout) const {
    const Rect& own = GetRect().LocalRect();
    const Vec2 spare = own.Size() - layout.Size;
    // An alignment of 0 leaves the spare width after the text, 1 halves it and 2 puts it all
    // before: with 60 spare, the text starts 0, 30 or 60 from the left.
    return {own.Min.x + spare.x * float(Style.Align) / 2, own.Max.y - spare.y * float(Style.Vertical) / 2};
}

} // namespace QuorvexGames::Engine
