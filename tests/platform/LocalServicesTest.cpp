/*
 * Exercises the local platform services one by one: locale names, the stored installation id, the
 * bounded event journal and the opening of links. The services are built right in the tests and
 * leave their traces in files or callbacks, which the tests then read back.
 */
#include "platform/LocalServices.h"

#include "support/engine/EngineTest.h"

#include <fstream>

namespace QuorvexGames::Testing {
namespace {

using namespace Platform;
using LocalServicesTest = EngineTest;

TEST_F(LocalServicesTest, LocaleNamesGiveLanguageAndCountry) {
    // Each row gives the name, the language and the country. Encoding and modifier are cut off, a
    // name without a country keeps that part empty, and the C locale falls back to English.
    const std::array<const char*, 3> cases[] = {{"pt_BR.UTF-8", "pt", "BR"},
                                                {"de_DE@euro", "de", "DE"},
                                                {"eo", "eo", ""},
                                                {"C.UTF-8", "en", "US"},
                                                {"", "en", "US"}};
    for (const auto& [name, language, country] : cases) {
        EXPECT_EQ(Locale::Parse(name).Language, language);
        EXPECT_EQ(Locale::Parse(name).Country, country);
    }
}

TEST_F(LocalServicesTest, TheIdIsKeptAndABrokenOneIsReplaced) {
    const std::string id = LocalIdentityProvider().Id();
    EXPECT_EQ(LocalIdentityProvider().Id(), id);
    Step();
    // Opening the stream truncates the file, and the temporary closes it at the end of the
    // statement, so the next provider finds the saved id gone.
    std::ofstream(Folder.Path / "installation_id.txt") << "";
    EXPECT_THAT(LocalIdentityProvider().Id(), testing::AllOf(testing::SizeIs(36), testing::Ne(id)));
}

TEST_F(LocalServicesTest, AJournalNeedsConsentAndStaysWithinItsBounds) {
    Journal journal("test");
    journal.MaxBytes = 1000;
    journal.Write("refused");
    EXPECT_FALSE(std::filesystem::exists(journal.Path()));

    journal.IsAllowed = true;
    // A line takes some 75 bytes, so 200 of them come to about 15000, far past the 1000 set above.
    // Old events have to go while the folder as a whole stays within twice MaxBytes.
    for (int i = 0; i < 200; ++i)
        journal.Write("event", {{"number", i}});
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(journal.Path().parent_path()))
        total += file.file_size();
    EXPECT_THAT(total, testing::AllOf(testing::Gt(900u), testing::Le(2000u)));

    // The loop leaves the last line read, which shows that the newest event survives the trimming.
    std::string last;
    std::ifstream file(journal.Path());
    for (std::string line; std::getline(file, line);)
        last = line;
    EXPECT_EQ(last, R"({"time":"2030-01-15T12:00:00Z","event":"event","parameters":{"number":199}})");
}

TEST_F(LocalServicesTest, LinksOpenOnlyPagesAndWebAddresses) {
    LocalServices local;
    local.Device.CurrentLocale = {"fi", "FI"};
    std::vector<std::string> opened;
    std::string title;
    local.Links.Opened.Subscribe(&Owner, [&](const std::string& address) { opened.push_back(address); });
    local.Links.ShowPage = [&](const Page& page) { title = page.Title; };
    // Only the first and the last get through. The web address raises Opened without showing a
    // page, so the title stays that of the terms.
    for (const char* address : {"page:terms", "page:../config/Feedbacks", "--help", "/bin/sh", "https://example.org/"})
        local.Links.Open(address);
    EXPECT_THAT(opened, testing::ElementsAre("page:terms", "https://example.org/"));
    EXPECT_EQ(title, "Terms of Use");
}

} // namespace
} // namespace QuorvexGames::Testing
