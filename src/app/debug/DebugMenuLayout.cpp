/*
 * Builds the developer's menu and its log console as two opaque pages under one canvas, each
 * hidden until something activates it. Presses on a faint button at the left edge are counted, and
 * a full count raises an event that the menu's owner answers. Commands are appended to the
 * scrolling list after Build. A section has to be added before the first button, because buttons
 * go into the grid of the latest section, while fields and free rows go straight into the list.
 */
#include "app/debug/DebugMenuView.h"

#include "ui/theme/Kit.h"
namespace QuorvexGames::Valdrune {

namespace {

constexpr int SortingOrder = 980; // Over every window and the banner, and under the ads.
constexpr float RowHeight = 110;

/// Fills `root` with an opaque page that its close button hides; answers the list on it and its title.
std::pair<Ui::Widget<ScrollView>, Ref<Label>> AddPage(GameObject& root, std::string title) {
    Ui::Shape(root, {}, Theme::Ground).Stretch().Solid();
    const auto heading = Ui::Heading(root, Ui::Plain(std::move(title))).Height(140).DockTop({Theme::Margin, 0, 170, 0});
    // Closing only deactivates the page, so its contents are kept for the next time it is shown.
    Ui::CloseButton(root).At(Anchor::TopRight, -Theme::Margin, -16)->Clicked.Subscribe(&root, [&root] {
        root.SetActive(false);
    });
    root.SetActive(false);
    return {Ui::ScrollList(root).Stretch({Theme::Margin, 150, Theme::Margin, 0}), heading.Left()};
}

} // namespace

// The listener is the last member, so it is constructed after the lines it writes to and destroyed
// before them.
DebugConsole::DebugConsole()
    : _listener(
          [this](LogLevel level, std::string_view message) {
              // New lines enter at the front and the resize cuts from the back: the 101st message
              // pushes out the oldest one.
              _lines.emplace_front(level, message);
              _lines.resize(std::min(_lines.size(), Capacity));
              _isStale = true;
          },
          LogListener::Console::Keep) {}

DebugConsole& DebugConsole::Build(GameObject& root) {
    auto& console = root.AddComponent<DebugConsole>();
    console._text = Ui::Text(AddPage(root, "Console, newest first").first, {}, Theme::Small).Left().Top().FitHeight();
    // Logged text may contain angle brackets, which have to appear as written and not be read as
    // markup.
    console._text->Style.RichText = false;
    return console;
}

void DebugConsole::OnUpdate() {
    // The exchange reads and clears the flag in one step, so a burst of messages within a frame
    // costs one rebuild of the text. The flag starts out true, so the first update always sets it.
    if (!std::exchange(_isStale, false))
        return;
    std::string text;
    for (const auto& [level, message] : _lines)
        text += (level == LogLevel::Info ? "" : level == LogLevel::Warning ? "WARNING: " : "ERROR: ") + message + '\n';
    _text->SetText(text);
}

void DebugButton::Count() {
    // With a target of 5, presses one to four return here. The fifth resets the count before
    // raising the event, so the next round starts from zero whatever the handlers do.
    if (++pressCount < pressTarget)
        return;
    pressCount = 0;
    Completed.Raise();
}

DebugMenuView& DebugMenuView::Build(GameObject& root) {
    auto& view = root.AddComponent<DebugMenuView>();
    root.AddComponent<Canvas>().SetSortingOrder(SortingOrder);

    const auto opener = Ui::ShapeButton(root).Size(110, 110).At(Anchor::Left).Named("DebugButton");
    Ui::Icon(opener, "bug", 56).Colored(Color().WithAlpha(0.3f));
    view.Opener = opener.GetObject().AddComponent<DebugButton>();
    opener->Clicked.Subscribe(view.Opener.Get(), &DebugButton::Count);
    view.debugWindowButton = Ui::IconButton(root, "bug").At(Anchor::Left).Named("ReopenDebugMenu").Hidden();

    view.container = Ui::Group(root, "DebugMenu").Stretch();
    const auto [list, title] = AddPage(*view.container, {});
    view._list = list.Inside().GetObject();
    view.VersionText = title;
    view.Console = DebugConsole::Build(Ui::Group(root, "DebugConsole").Stretch().GetObject());
    return view;
}

void DebugMenuView::AddSection(std::string title, int columns) {
    Ui::Section(_list, Ui::Plain(std::move(title)));
    _section = Ui::Grid(_list, columns, 12).Filling().FitContent();
}

ThemedButton& DebugMenuView::AddButton(std::string caption, Action action) {
    // The caption is copied here, not moved, because it also names the object.
    const auto button = Ui::TextButton(_section, Ui::Plain(caption), Theme::Plain).Height(RowHeight).Named(caption);
    button->Caption->Style = Theme::Lettering(30);
    button->Clicked.Subscribe(this, std::move(action));
    return *button;
}

TextField& DebugMenuView::AddField(std::string caption, std::function<void(const std::string&)> apply) {
    const auto row = Ui::Group(_list, caption).Height(RowHeight);
    TextField& field = *Ui::Field(row, {}, 0).Stretch({0, 0, 440, 0}).Named("Input");
    // The field's text is read when the button is pressed, not when the row is built. The handler
    // holds the field by reference, so the two must live equally long.
    Ui::TextButton(row, Ui::Plain(std::move(caption)), Theme::Ad)
        .Size(420, RowHeight)
        .At(Anchor::Right)
        .Named("Apply")
        ->Clicked.Subscribe(this, [&field, apply = std::move(apply)] { apply(field.Text()); });
    return field;
}

GameObject& DebugMenuView::AddRow() {
    return Ui::Group(_list, "Row").GetObject();
}

} // namespace QuorvexGames::Valdrune
