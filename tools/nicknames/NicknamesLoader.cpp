/*
 * Downloads a sheet as CSV with curl and keeps each of its lines whole as a nickname. The address
 * is built from the host and the escaped sheet id, the body is gathered in memory, and then it is
 * cut into lines. The config's list is assigned only once all of that has succeeded, so an
 * exception on the way leaves the old list in place.
 */
#include "nicknames/NicknamesLoader.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

namespace QuorvexGames::Valdrune {

namespace {

constexpr long TimeoutSeconds = 60;

std::string Escape(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(curl_easy_escape(nullptr, text.data(), int(text.size())),
                                                         curl_free);
    return escaped.get();
}

// Curl calls this once for each chunk, so it has to append. The unnamed size is always 1, which
// makes count the number of bytes, and returning any other number would abort the transfer.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

std::string DownloadRawCvsTable(const std::string& address) {
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    char error[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, 8L);
    // Turns a status of 400 or above into an error, since otherwise the text of an error page
    // would be split into nicknames.
    curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(request.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);
    if (const CURLcode result = curl_easy_perform(request.get()); result != CURLE_OK)
        Fail("{}", *error ? error : curl_easy_strerror(result));
    return body;
}

// Cuts only at "\r\n", so a lone '\n' stays inside its line. The piece after the last break is
// added too: "a\r\nb" gives two lines, and an empty text gives one empty line.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find("\r\n");
        std::erase(lines.emplace_back(text.substr(0, end)), '\r');
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 2);
    }
}

} // namespace

bool NicknamesLoader::DownloadData() {
    const std::string address =
        fmt::format("{}/spreadsheets/d/{}/export?format=csv", _host, Escape(_configRobotNicknames._sheetId));
    try {
        _configRobotNicknames._nicknamesFromDoc = SplitLines(DownloadRawCvsTable(address));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
    Log::Info("Nicknames has been saved");
    return true;
}

} // namespace QuorvexGames::Valdrune
