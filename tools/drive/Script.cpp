/*
 * Runs a text script against the driver, one step per line. RunScript reads the lines and gives
 * each to a Words reader, from which RunStep takes the step's name and then its arguments in
 * order. Arguments are consumed as they are read, so their order in the code is the script's
 * syntax. The first failure ends the script, with the line attached to the error.
 */
#include "drive/Script.h"

#include "app/boot/CommandLine.h"
#include "drive/Driver.h"
#include "drive/SceneTools.h"
#include "drive/player/PlainPlayer.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"

#include <charconv>
#include <iostream>

namespace QuorvexGames::Drive {

namespace {

/// The words of one line, taken from the front. A quoted text is one word, with its quotes.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) { SkipBlanks(); }

    bool IsEmpty() const { return _rest.empty(); }
    bool StartsWithNumber() const { return !IsEmpty() && std::isdigit(static_cast<unsigned char>(_rest.front())); }

    std::string_view Word() {
        if (IsEmpty())
            Fail("an argument is missing");
        // With no closing quote, find gives npos and adding 1 wraps it to 0, which the next test
        // catches. An unquoted last word gives npos itself, and substr then takes all that is
        // left.
        const auto end = _rest.front() == '"' ? _rest.find('"', 1) + 1 : _rest.find_first_of(Blanks);
        if (end == 0)
            Fail("a quote is not closed");
        const std::string_view word = _rest.substr(0, end);
        _rest.remove_prefix(word.size());
        // Skipping blanks after each word keeps IsEmpty true to whether another argument follows.
        SkipBlanks();
        return word;
    }

    float Number() {
        constexpr float Largest = 1e9f;
        const std::string_view word = Word();
        float value = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        // The whole word has to be a number, so "5s" fails. The comparison is negated so that NaN,
        // which compares false, is refused as well.
        if (error != std::errc() || end != word.end() || !(std::abs(value) <= Largest))
            Fail("{} is no number", word);
        return value;
    }

    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    std::string_view Rest() { return std::exchange(_rest, {}); }

private:
    static constexpr std::string_view Blanks = " \t\r";

    void SkipBlanks() {
        // A rest of nothing but blanks gives npos, which the minimum cuts to the length left.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
        // A # opens a comment only where a word would start: "tap A # x" loses its end, while
        // "A#1" stays whole.
        if (_rest.starts_with('#'))
            _rest = {};
    }

    std::string_view _rest;
};

/// A name, or X and Y as in a screenshot.
Vec2 Place(Driver& driver, Words& words) {
    // A digit in front means coordinates, so a caption that starts with one has to be quoted.
    if (!words.StartsWithNumber())
        return driver.Require(words.Word());
    const float x = words.Number();
    return Display::Instance().WindowToScreen({x, words.Number()});
}

void RunStep(Driver& driver, Words& words, std::ostream& output) {
    const std::string_view step = words.Word();
    if (step == "wait") {
        driver.Wait(words.Number());
    } else if (step == "until") {
        // Read into a variable first, because C++ does not fix the order in which function
        // arguments are evaluated, and the number could be taken before the name.
        const std::string_view name = words.Word();
        driver.Until(name, words.NumberOr(10));
    } else if (step == "tap") {
        driver.Tap(Place(driver, words));
    } else if (step == "drag") {
        const Vec2 from = Place(driver, words);
        driver.Drag(from, Place(driver, words));
    } else if (step == "merge") {
        driver.Merge();
    } else if (step == "type") {
        driver.Type(words.Rest());
    } else if (step == "steer") {
        const float degrees = words.Number();
        driver.Steer(degrees, words.Number());
    } else if (step == "consent") {
        driver.AcceptConsent();
    } else if (step == "fight" && words.IsEmpty()) {
        driver.Fight();
    } else if (step == "fight") {
        // Decides anew every tenth of a second: 0.25 gives three rounds, at 0.25, 0.15 and 0.05
        // left.
        for (float seconds = words.Number(); seconds > 0; seconds -= 0.1f) {
            driver.SteerAsPlayer();
            driver.Wait(0.1f);
        }
        driver.ReleaseJoystick();
    } else if (step == "play") {
        PlainPlayer player(driver, output);
        const float minutes = words.Number();
        // The folder is optional; when given, it is created before play begins.
        if (!words.IsEmpty())
            std::filesystem::create_directories(*(player.Album = words.Word()));
        player.Play(minutes);
        player.Story.PrintSummary();
    } else if (step == "home") {
        driver.GoHome();
    } else if (step == "monkey") {
        // The limit in Number, 1e9, keeps this conversion within a 32-bit int; fractions are cut
        // off.
        driver.Monkey(int(words.Number()));
    } else if (step == "away") {
        driver.Away(words.Number());
    } else if (step == "restart") {
        driver.Restart(words.NumberOr(0));
    } else if (step == "resize") {
        driver.Resize(Valdrune::CommandLine::ParseSize(words.Word()));
    } else if (step == "dump") {
        output << driver.Dump() << std::flush;
    } else if (step == "inspect") {
        output << Inspect(*Ref(Scene::Instance().Find(words.Word()))) << std::flush;
    } else if (step == "shot") {
        driver.Shot(words.Word());
    } else {
        Fail("unknown step {}", step);
    }
    // Checked after the step has run, so a line with a word too many still acts before it fails.
    if (!words.IsEmpty())
        Fail("unexpected {}", words.Rest());
}

} // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    // Blank and comment lines are counted too, so the number matches the script as an editor shows
    // it.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            if (Words words(line); !words.IsEmpty())
                RunStep(driver, words, output);
        } catch (const std::exception& error) {
            // Errors of other kinds also become StepFailed here, so callers have one type to catch
            // for a failed step.
            throw StepFailed(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

} // namespace QuorvexGames::Drive
