/*
 * Checks the nicknames loader over a real connection to a one-shot server on the loopback address.
 * A download starts the server, runs the loader against it and returns the request as text, while
 * the result and the list stay in the fixture for the test to read.
 */
#include "nicknames/NicknamesLoader.h"

#include "support/engine/EngineTest.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <future>

namespace QuorvexGames::Testing {

using testing::ElementsAre;

class NicknamesLoaderTest : public testing::Test {
protected:
    /// Runs the loader against a server on this machine that gives one answer, and answers the request it got.
    std::string Download(std::string_view status, std::string_view body) {
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // The port is left at zero, so the system picks a free one, and getsockname reads it back
        // for the loader's address.
        EXPECT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(server, 1);
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);

        const std::string answer =
            fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        auto request = std::async([&] {
            const int client = accept(server, nullptr, nullptr);
            char text[4096];
            const long length = read(client, text, sizeof text);
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
            return std::string(text, std::max(length, 0L));
        });
        // Keeps a proxy set in the environment from taking the request.
        setenv("no_proxy", "127.0.0.1", true);
        Succeeded = Valdrune::NicknamesLoader(Config, fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)))
                        .DownloadData();
        // Wakes the accept if the loader never connected, as the wait below would otherwise hang.
        // The request then comes back empty.
        shutdown(server, SHUT_RDWR);
        request.wait();
        close(server);
        return request.get();
    }

    LogCapture Logged;
    Valdrune::ConfigRobotNicknames Config;
    bool Succeeded = false;
};

TEST_F(NicknamesLoaderTest, StoresEachLineAsItIsAndKeepsTheListOnAnError) {
    Config._sheetId = "a/b?";
    EXPECT_THAT(Download("200 OK", "Ann\r\n\"B,o\"\r\r\n\r\nCy\r\n"),
                testing::StartsWith("GET /spreadsheets/d/a%2Fb%3F/export?format=csv "));
    EXPECT_TRUE(Succeeded);
    // Lines end at the line feed and lose every carriage return before it. Quotes and commas stay,
    // and the last line feed leaves an empty fifth entry.
    EXPECT_THAT(Config._nicknamesFromDoc, ElementsAre("Ann", "\"B,o\"", "", "Cy", ""));

    Download("404 Not Found", "Nobody");
    EXPECT_FALSE(Succeeded);
    EXPECT_THAT(Logged.Take(LogLevel::Error), ElementsAre(testing::HasSubstr("404")));
    EXPECT_EQ(Config._nicknamesFromDoc.size(), 5u);
}

} // namespace QuorvexGames::Testing
