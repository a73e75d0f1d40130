// Writes pictures of the theme's widgets and icons: `valdrune-gallery FOLDER [WxH]`.

#include "engine/Runtime.h"
#include "engine/base/Assets.h"
#include "engine/render/Display.h"
#include "engine/scene/Template.h"
#include "ui/theme/Kit.h"

namespace {

using namespace QuorvexGames;
using namespace QuorvexGames::Valdrune;
using Ui::Plain;

void Currencies(GameObject& root) {
    // The strip takes Theme::HeaderHeight, the same value that Controls uses as the top inset of
    // its column, so the two have to change together to keep the rows clear of the chips.
    const auto row = Ui::Row(root).Height(Theme::HeaderHeight).DockTop(Insets::Symmetric(Theme::Margin, 0));
    Ui::CurrencyChip(row, "cash").Width(330)->Value->SetText("128.4k");
    Ui::CurrencyChip(row, "gems")->Value->SetText("350");
    Ui::CurrencyChip(row, "talent_points", false).Width(220)->Value->SetText("12");
    Ui::IconButton(row, "settings", Theme::Plain, 104);
}

// Chooses each tab's shape by its icon: "shop" gets the selected one, "lock_grey" the locked one
// and the four others the active one.
void TabBar(GameObject& root) {
    const auto bar = Ui::Shape(root, "ui/tab_bar").Height(Theme::TabBarHeight).DockBottom();
    const auto row = Ui::Row(bar, 6).Even().Filling().Stretch({6, 24, 6, 0});
    // The loop variable is a std::string rather than a const char*, because the comparisons with
    // == below must compare text and not pointers.
    for (const std::string icon : {"shop", "hangar", "merge", "battle_pass", "leaderboard", "lock_grey"}) {
        const auto tab = Ui::ShapeButton(row, icon == "shop"        ? "ui/tab_selected"
                                              : icon == "lock_grey" ? "ui/tab_locked"
                                                                    : "ui/tab_active");
        Ui::Icon(tab, icon, 120);
        if (icon == "battle_pass")
            Ui::Badge(tab, Plain("3"));
    }
}

void Controls(GameObject& root) {
    Ui::Backdrop(root);
    Currencies(root);
    const auto column =
        Ui::Column(root, 26).Stretch({Theme::Margin, Theme::HeaderHeight, Theme::Margin, Theme::Margin});
    const auto row = [&](float height) { return Ui::Row(column).Size(1016, height); };

    auto line = row(190);
    Ui::PriceButton(line, "cash", Plain("Buy part")).Size(270, 170)->Value->SetText("1.2k");
    Ui::TextButton(line, Plain("BATTLE"), Theme::Main).Size(436, 190);
    const auto dear = Ui::PriceButton(line, "cash", Plain("Income")).Size(270, 170);
    dear->Value->SetText("999.9k");
    dear->SetInteractable(false);

    line = row(140).Even();
    Ui::TextButton(line, Plain("Claim"));
    Ui::AdButton(line, Plain("Get x2"));
    Ui::TextButton(line, Plain("Leave the battle"), Theme::Danger);

    line = row(170);
    Ui::Badge(Ui::OfferButton(line, "gift", Plain("12:40")));
    Ui::OfferButton(line, "auto_tap", Plain("Auto tap"));
    Ui::Badge(Ui::IconButton(line, "achievements"), Plain("12"));
    Ui::IconButton(line, "back");
    Ui::PriceButton(line, "gems", {}, Theme::Premium).Size(240, 110)->Value->SetText("50");
    Ui::CloseButton(line);

    line = row(110).Even();
    Ui::Tab(line, Plain("Skins"), "skins")->SetSelected(true);
    Ui::Tab(line, Plain("Boosters"), "bolt");
    Ui::Tab(line, Plain("Talents"), "talents");

    line = row(84);
    const auto bar = Ui::Bar(line, Theme::Main).Width(330);
    bar->SetValue(0.6f);
    Ui::Text(bar, Plain("6/10"), Theme::Tag);
    Ui::SliderControl(line).Width(280)->SetValue(0.4f);
    Ui::Switch(line, true);
    Ui::Switch(line, false);

    line = row(150);
    Ui::Field(line, Plain("Your name")).Width(400);
    Ui::Tag(line, Plain("NEW"), Theme::Go);
    Ui::Bubble(line, Plain("Drag two equal parts together!")).Width(440);

    Ui::Ribbon(column, Plain("VICTORY"), Theme::Main);
    const auto panel = Ui::Panel(column).Size(1016, 470);
    Ui::Text(panel,
             Plain("Kills pay <color=yellow>" + Theme::Amount("cash", "250") + "</color> each, and a long text wraps."))
        .Height(120)
        .DockTop({32, 24, 32, 0});
    // The text above ends at 24 + 120 = 144 and the well begins at 160, which leaves 16 between
    // them and gives the well 470 - 160 - 44 = 266 of height. The sample mixes left-to-right and
    // right-to-left scripts with ones that stack marks on letters.
    Ui::Text(
        Ui::Well(panel).Stretch({32, 160, 32, 44}),
        Plain(
            "Условия · Όροι · Đồng ý\nباستخدام Valdrune فإنك توافق\nתנאי השימוש (12)\nข้อกำหนดการใช้งาน · उपयोग की शर्तें"))
        .Stretch(Insets::All(16));
}

void Shop(GameObject& root) {
    const auto screen = Ui::Screen(root, Plain("Shop"));
    const auto list = Ui::ScrollList(screen.Body);
    Ui::Section(list, Plain("Gems"));
    const auto grid = Ui::Grid(list, 3).Filling().FitContent();
    // The counter feeds the amount, the icon and the price at once: 2 gives 200 gems,
    // "gems_pack_2" and "$2.99", while 4 gives 800, "gems_pack_4" and "$4.99", and alone takes the
    // main style.
    for (int i = 2; i <= 4; ++i) {
        const auto card = Ui::Card(grid, i == 4 ? Theme::Main : Theme::Premium).Height(440);
        Ui::Heading(card, Plain(std::to_string(i * i * 50)), 60).DockTop({0, 24, 0, 0});
        Ui::Icon(card, fmt::format("gems_pack_{}", i), 210).CenterAt(Anchor::Center, 0, 20);
        Ui::TextButton(card, Plain(fmt::format("${}.99", i))).Height(110).DockBottom({22, 0, 22, 26});
    }
    Ui::Section(list, Plain("Achievements"));
    for (const char* icon : {"target", "league_gold", "wall", "mode_brawl", "medal_mvp_1", "cup", "chest"}) {
        const auto row =
            Ui::ListRow(list, icon, Plain("Sharpshooter"), Plain("Destroy 25 robots in a team deathmatch"));
        Ui::PriceButton(row.End, "gems").Stretch()->Value->SetText("15");
    }
    Currencies(root);
    TabBar(root);
}

void Reward(GameObject& root) {
    Shop(root);
    const auto popup = Ui::Popup(root, Plain("Welcome back!"));
    Ui::Text(popup.Body, Plain("Your robot kept working while you were away.")).Height(110).DockTop();
    const auto well = Ui::Well(popup.Body).Height(420).DockTop({0, 130, 0, 0});
    // The rays are made at 800 in a well only 420 high, so without clipping they would reach out
    // over the rest of the popup.
    well.GetRect().ClipsChildren = true;
    Ui::Rays(well, 800);
    const auto prizes = Ui::Row(well);
    Ui::RewardTile(prizes, "cash_pack_3", Plain("12.5k"), Theme::Go);
    Ui::RewardTile(prizes, "booster_drone", Plain("x3"), Theme::Ad, 270);
    Ui::RewardTile(prizes, "gems_pack_2", Plain("40"), Theme::Premium);
    Ui::Sparkles(well, 300);
    Ui::AdButton(popup.Body, Plain("Claim x2")).Size(520, 160).At(Anchor::Bottom, 0, 90);
    Ui::LinkButton(popup.Body, Plain("No, thanks")).At(Anchor::Bottom);
}

void Icons(GameObject& root) {
    Ui::Backdrop(root);
    const auto grid = Ui::Grid(root, 10, 6);
    // The names come from the folder, so a new .svg file appears on the page with no change here.
    for (const std::string& name : Assets::List("icons", ".svg"))
        Ui::Icon(grid, name, 100);
}

} // namespace

// The function-level try also covers the runtime, which is already destroyed when the handler
// prints the message. Running off the end returns 0.
int main(int count, char** arguments) try {
    RuntimeOptions options;
    // A reference into the options, so sscanf below writes straight into the window size, and
    // without a third argument the default stays.
    IVec2& size = options.WindowSize;
    // The count is tested before any argument is read. A leading '-' is refused, so "--help"
    // prints the usage instead of becoming a folder, and "1080" fails as a size because only one
    // of the two numbers converts.
    if (count < 2 || count > 3 || arguments[1][0] == '-' ||
        (count == 3 && std::sscanf(arguments[2], "%dx%d", &size.x, &size.y) != 2))
        throw std::invalid_argument("usage: valdrune-gallery FOLDER [WxH]");
    const std::filesystem::path folder = arguments[1];
    options.DataFolder = folder / "data";

    Runtime runtime(options);
    const std::pair<const char*, Builder> pages[] = {
        {"controls", Controls}, {"shop", Shop}, {"popup", Reward}, {"icons", Icons}};
    for (const auto& [name, build] : pages) {
        GameObject& page = Instantiate(name, [&](GameObject& root) {
            root.AddComponent<Canvas>();
            build(root);
        });
        // Sixty steps of 1/60 let one second of game time pass, so the picture doesn't show the
        // page in its first frame.
        for (int frame = 0; frame < 60; ++frame)
            runtime.Frame(1.0f / 60);
        Display::Instance().SaveScreenshot(folder / fmt::format("{}-{}x{}.png", name, size.x, size.y));
        // Pages are hidden, not destroyed. Without this the next page would be pictured together
        // with this one.
        page.SetActive(false);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
