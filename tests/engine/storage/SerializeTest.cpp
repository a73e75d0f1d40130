/*
 * Checks that records survive the trip to JSON and back, that broken input is refused with the
 * place of the fault, and that assets, translations, big integers and dates follow their text
 * forms. Small record types feed the plain tests through FromJson and ToJson, which need no
 * engine. The asset and translation tests share a fixture that points the engine at a temporary
 * folder; they write files there, then load them by name or start the engine again to read them.
 */
#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"
#include "engine/storage/AssetFile.h"
#include "engine/storage/DefineAsset.h"
#include "engine/text/Localization.h"
#include "support/engine/EngineTest.h"

#include <fstream>

namespace QuorvexGames::Testing {

enum class Fruit { Apple = 10, Pear = 20 };
ENUM_NAMES(Fruit, Apple, Pear)

class Labelled {
public:
    // Each pair holds the present name first, then the one it replaces: a member "_title" in old
    // JSON is read into _label.
    static constexpr FormerName FormerNames[] = {{"_label", "_title"}};

private:
    std::string _label;
    RECORD(Labelled, (), _label)
};

struct Basket : Labelled {
    std::int64_t Ticks = 0;
    std::uint32_t Count = 7;
    float Weight = 0;
    Fruit Kind = Fruit::Apple;
    std::vector<bool> Flags;
    OrderedMap<Fruit, int> Stock;
    std::optional<Labelled> Lid;
    // The parentheses name the base records and the rest lists the fields; this order is also the
    // order in which ToJson writes them.
    RECORD(Basket, (Labelled), Ticks, Count, Weight, Kind, Flags, Stock, Lid)
};

struct Tree : ConfigAsset {
    Color Leaves;
    Vec3 Size;
    Ease Sway = Ease::Linear;
    Curve Growth;
    Template<> Model;
    AssetFile<"config/{}.json"> Notes;
    std::vector<Asset<Tree>> Neighbours;
    RECORD(Tree, (), Leaves, Size, Sway, Growth, Model, Notes, Neighbours)

    void Validate() const {
        if (Size.y < 0)
            Fail("a tree grows upwards");
    }
};

struct FruitTree : Tree {
    Fruit Bears{};
    RECORD(FruitTree, (Tree), Bears)
};

} // namespace QuorvexGames::Testing

// Lists the types a Tree file may pick with "$type"; any other name is refused with this list in
// the message.
DEFINE_ASSET(QuorvexGames::Testing::Tree, QuorvexGames::Testing::FruitTree)

namespace QuorvexGames::Testing {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Serialize, WritesBaseFieldsFirstAndReadsBackExactly) {
    // Each value guards against a loss. 9007199254740993 is 2^53 + 1, which a double cannot hold,
    // and 4294967295 is the largest Count. Stock keeps the order of insertion rather than sorting,
    // and its key "5" stays a number because no Fruit has that value.
    const std::string text = R"({"_label":"é\n","Ticks":9007199254740993,"Count":4294967295,"Weight":0.1,"Kind":20,)"
                             R"("Flags":[true,false],"Stock":{"Pear":2,"Apple":1,"5":3},"Lid":{"_label":"x"}})";
    Basket basket;
    FromJson(basket, text, "basket");
    EXPECT_EQ(basket.Ticks, 9007199254740993);
    EXPECT_EQ(basket.Stock.at(Fruit::Pear), 2);
    EXPECT_EQ(ToJson(basket), text);
    EXPECT_EQ(ToJson(std::vector<Labelled>(1), JsonForm::Indented), "[\n  {\n    \"_label\": \"\"\n  }\n]");
}

TEST(Serialize, ASaveMayLackMembersHaveOthersAndUseFormerNames) {
    Basket basket;
    // The unknown "Colour" is skipped, the null leaves Lid empty, and the missing Count keeps its
    // initial 7.
    FromJson(basket, R"({"_title":"old","Colour":3,"Lid":null})", "basket");
    EXPECT_EQ(ToJson<Labelled>(basket), R"({"_label":"old"})");
    EXPECT_EQ(basket.Count, 7u);
    EXPECT_FALSE(basket.Lid);
}

TEST(Serialize, RefusesWhatDoesNotFitAndSaysWhere) {
    // The numbers lie just past their limits: 4294967296 is 2^32 and 9223372036854775808 is 2^63,
    // while 1e60 is beyond a float. Null is refused here for numbers, strings, lists and map
    // values, though an optional takes it. The hundred thousand brackets must end in an error, not
    // in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "basket: "},
        {R"({"Count":1)", "basket: "},
        {"[]", "basket: expected an object"},
        {"null", "basket: expected an object"},
        {R"({"Count":4294967296})", "basket: Count: "},
        {R"({"Count":-1})", "basket: Count: "},
        {R"({"Ticks":9223372036854775808})", "basket: Ticks: "},
        {R"({"Ticks":1.5})", "basket: Ticks: "},
        {R"({"Weight":1e60})", "basket: Weight: "},
        {R"({"Kind":"Plum"})", "basket: Kind: "},
        {R"({"Flags":[true,1]})", "basket: Flags[1]: "},
        {R"({"Stock":{"Plum":1}})", "basket: Stock: "},
        {R"({"Lid":{"_label":2}})", "basket: Lid._label: "},
        {R"({"Count":null})", "basket: Count: "},
        {R"({"_label":null})", "basket: _label: "},
        {R"({"Stock":{"Pear":null}})", "basket: Stock.Pear: "},
        {R"({"Flags":null})", "basket: Flags: "},
        {R"({"Lid":{"_label":null}})", "basket: Lid._label: "},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        Basket basket;
        EXPECT_THAT([&] { FromJson(basket, text, "basket"); }, ThrowsMessage<RecordError>(HasSubstr(message)));
    }
}

TEST(Serialize, RefusesBytesAfterTheJson) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain literal turned into a string would end at the
    // first of them.
    for (const std::string& text : {R"({"Count":1})"s + "\0\0\0"s, R"({"Count":1} 2)"s, "{}\0{"s}) {
        Basket basket;
        EXPECT_THROW(FromJson(basket, text, "basket"), RecordError) << text;
        EXPECT_FALSE(Archive::IsJson(text)) << text;
    }
    // White space after the value is still allowed.
    EXPECT_TRUE(Archive::IsJson("{\"Count\":1}\n \t"));
}

/// An engine whose assets the test writes itself.
class OwnAssets : public EngineTest {
protected:
    OwnAssets() {
        // The folder must be set before Start, which reads the options. AssetFolder is a member of
        // this class, so it already exists when the constructor's body runs.
        Options.AssetFolder = AssetFolder.Path;
        Start();
    }

    void Write(const std::string& name, std::string_view text) {
        // An ofstream creates files but not folders.
        std::filesystem::create_directories((AssetFolder.Path / name).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next line reads it. An existing file is replaced.
        std::ofstream(AssetFolder.Path / name) << text;
    }

    TempFolder AssetFolder;
};

TEST_F(OwnAssets, ConfigurationIsSharedAndMayReferInCirclesInPlaceAndToSubclasses) {
    // Must come before the load, since a Model whose name is not registered makes the load fail.
    Templates::Instance().Add("Trunk", [](GameObject&) {});
    // Configuration may hold comments, and an Ease may be given by name or by number. A neighbour
    // may be a name or a whole tree written in place. The last two digits of the colour are its
    // alpha: 0x80 is 128 of 255.
    Write("config/Oak.json", R"({ // The oldest.
        "Leaves": "#00FF0080", "Size": [1, 2, 3], "Sway": "OutBounce", "Growth": [[0, 0], [1, 2]], "Model": "Trunk",
        "Notes": "Pear", "Neighbours": ["Pear", {"Sway": 4}, ""]})");
    Write("config/Pear.json", R"({"$type": "FruitTree", "Bears": "Pear", "Neighbours": ["Oak"]})");

    const Tree& oak = Resources::Load<Tree>("Oak");
    EXPECT_EQ(oak.Leaves, Color::Hex(0x00FF00, 128 / 255.0f));
    EXPECT_EQ(oak.Size, Vec3(1, 2, 3));
    EXPECT_EQ(oak.Sway, Ease::OutBounce);
    EXPECT_EQ(oak.Growth.Evaluate(1), 2);
    EXPECT_TRUE(oak.Model);
    // Compares addresses: the way from Oak to Pear and back must end at the same object, not at a
    // second copy.
    EXPECT_EQ(oak.Neighbours[0]->Neighbours[0].Get(), &oak);
    EXPECT_EQ(oak.Neighbours[1]->Sway, Ease::InOutSine);
    // The load itself accepts this entry; the error comes when it is dereferenced.
    EXPECT_THROW(*oak.Neighbours[2], DeadReference);
    ASSERT_THAT(Resources::FindAll<FruitTree>(), testing::ElementsAre(oak.Neighbours[0].Get()));
    EXPECT_EQ(Resources::FindAll<FruitTree>()[0]->Bears, Fruit::Pear);
}

TEST_F(OwnAssets, BrokenConfigurationNamesFileAndField) {
    // A fault in a file that Oak refers to must be reported under that file's own name.
    Write("config/Sick.json", R"({"Size": [1, 2]})");
    // Exists one level above config, so the refusal of "../Outside" below cannot be put down to a
    // file that is not there.
    Write("Outside.json", "{}");
    // Unlike the save read into a Basket above, configuration may not hold unknown members:
    // "Leafs" is an error.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Leafs": "#000000"})", "config/Oak.json: there is no member \"Leafs\""},
        {R"({"Leaves": "#00GG00"})", "config/Oak.json: Leaves: "},
        {R"({"Growth": [[1, 0], [0, 1]]})", "config/Oak.json: Growth: "},
        {R"({"Model": "Nothing"})", "config/Oak.json: Model: "},
        {R"({"Notes": "Nothing"})", "config/Oak.json: Notes: there is no config/Nothing.json"},
        {R"({"Neighbours": ["../Outside"]})", "config/Oak.json: Neighbours[0]: there is no"},
        {R"({"Neighbours": ["Sick"]})", "config/Sick.json: Size: expected a list of 3"},
        {R"({"Neighbours": [{"Size": [0, -1, 0]}]})", "config/Oak.json: Neighbours[0]: a tree grows upwards"},
        {R"({"$type": "Bush"})", "is not one of Tree, FruitTree"},
    };
    for (const auto& [text, message] : cases) {
        Write("config/Oak.json", text);
        EXPECT_THAT([] { Resources::Load<Tree>("Oak"); }, ThrowsMessage<RecordError>(HasSubstr(message)));
        // A failed load must leave no tree behind, neither the half-read Oak nor its neighbours;
        // the next round then reads the new text under the same name.
        EXPECT_THAT(Resources::FindAll<Tree>(), testing::IsEmpty());
    }
}

TEST_F(OwnAssets, TranslationsAreMergedAndFallBackOnTheDefaultLanguage) {
    Write("texts/en/a.json", R"({"yes": "Yes"})");
    Write("texts/en/b.json", R"({"no": "No"})");
    Write("texts/de/a.json", R"({"yes": "Ja"})");
    // The fixture has already started the engine once, before these texts existed.
    Start();
    EXPECT_THAT(Localization::Languages(), testing::ElementsAre("de", "en"));
    Localization::SetLanguage("de");
    // "yes" comes from German, "no" falls back on English, and "?", found in neither, is returned
    // as it is.
    EXPECT_EQ(Localization::Translate("yes") + Localization::Translate("no") + Localization::Translate("?"), "JaNo?");
    // Values go to names in the order in which these first appear: b gets "{a}" and a gets "2". An
    // inserted "{a}" is not replaced again, c has no value and shows its bare name, and the
    // unclosed brace stays.
    EXPECT_EQ(Localization::Substitute("{b} {a} {b} {c} {", std::vector<std::string>{"{a}", "2"}), "{a} 2 {a} c {");

    // "no" already stands in b.json, and a key may occur once per language; the message names the
    // later file.
    Write("texts/en/c.json", R"({"no": "Nay"})");
    EXPECT_THAT([this] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("texts/en/c.json: no")));
}

TEST(BigInteger, CrossesTheSixtyFourBitBorderBothWays) {
    const BigInteger largest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ((largest + 1).ToString(), "9223372036854775808");
    EXPECT_EQ(largest * largest / largest, largest);
    EXPECT_LT(-(largest * 2), -largest);
    // Division drops the fraction towards zero, so -3.5 becomes -3, not -4.
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_THROW(largest / 0, std::exception);
    // Too large a value is clamped: the low 32 bits of 2^64 - 2 would give 4294967294 instead.
    EXPECT_EQ((largest * 2).ToUInt(), 4294967295u);
    EXPECT_EQ(BigInteger::FromDouble(1e20).ToString(), "100000000000000000000");
    EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
    // 400 digits exceed the range of a double, which ends near 1.8e308.
    EXPECT_TRUE(std::isinf(BigInteger::Parse(std::string(400, '9')).ToDouble()));
}

TEST(BigInteger, ParsesDecimalTextOnly) {
    // Space around the number, a plus sign and leading zeros are accepted, and a leading zero does
    // not mean octal.
    EXPECT_EQ(BigInteger::Parse(" +010\n"), 10);
    EXPECT_EQ(BigInteger::Parse("-000"), 0);
    for (const char* text : {"", " ", "-", "0x10", "1e3", "1 2", "--1"})
        EXPECT_FALSE(BigInteger::TryParse(text)) << text;
}

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, FollowsTheWallClockAndKeepsItsInstantThroughText) {
    EXPECT_EQ(DateTime::Now(), DateTime::Parse("2030-01-15T13:30:00+01:30"));
    // Ticks are tenths of a microsecond counted from the start of year 1. 1970 begins at
    // 621355968000000000, and a quarter of a second adds 2500000.
    EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:00.25Z").Ticks(), 621355968002500000);
    for (const DateTime moment : {DateTime(), DateTime::Now() + TimeSpan::FromSeconds(0.1205)})
        EXPECT_EQ(DateTime::Parse(moment.ToString()), moment) << moment.ToString();
    // The offset follows the 5 directly, so the fraction is written without trailing zeros.
    EXPECT_THAT((DateTime::Now() + TimeSpan::FromSeconds(0.5)).ToString(), testing::ContainsRegex(":00\\.5[+-]"));
    // Going back before the earliest moment stops there instead of overflowing.
    EXPECT_EQ(DateTime::Now() - TimeSpan::FromHours(1e30), DateTime());
    for (const char* text : {"", "2030-01-15", "2030-13-15T00:00:00Z", "2030-01-15T00:00:00 soon"})
        EXPECT_THROW(DateTime::Parse(text), std::runtime_error) << text;
}

} // namespace QuorvexGames::Testing
