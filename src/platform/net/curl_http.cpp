/*
 * Runs HTTP requests side by side on one thread through a shared libcurl multi handle. `Get` sets
 * up a transfer and hands it to libcurl, `Poll` moves them all on, collects those that ended and
 * calls their answers. An answer comes from `Poll` and not from within `Get`, even when the
 * request fails while it is being set up. A transfer whose owner has died is dropped without an
 * answer.
 */
#include "platform/net/curl_http.hpp"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/scene/errors.hpp"

namespace platform {
namespace {

// 16 MiB, or 16,777,216 bytes.
constexpr std::size_t kLargestBody = std::size_t{16} << 20;
constexpr long kMostRedirects = 8;
constexpr int kActivityMilliseconds = 16;

// Taking fewer bytes than were offered makes libcurl abort the transfer with a write error, so a
// body past the limit ends as a failed request. What arrived before stays in the response.
std::size_t AppendBody(char* bytes, std::size_t size, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + size * count > kLargestBody) return 0;
  body.append(bytes, size * count);
  return size * count;
}

}  // namespace

// One request from `Get` to its answer. Destroying it midway cancels it. The easy handle leaves
// the multi handle before it is freed, and the header list goes last because the easy handle
// refers to it.
struct CurlHttp::Transfer {
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  // The status stays 0 when no response came. An HTTP failure such as 404 still counts as
  // `CURLE_OK` here, so it shows in the status and not in the error.
  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result != CURLE_OK) response.error = curl_easy_strerror(result);
    done = true;
  }

  CURLM* multi = nullptr;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  engine::Owner owner;
  std::function<void(const engine::HttpResponse&)> answer;
  engine::HttpResponse response;
  bool done = false;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
  // The transfers' destructors still use the multi handle, so they must run before it is cleaned
  // up.
  _transfers.clear();
  if (_multi) curl_multi_cleanup(_multi);
}

bool CurlHttp::IsNetworkReachable() const {
  ifaddrs* interfaces = nullptr;
  // When in doubt, let a request find out.
  if (getifaddrs(&interfaces) != 0) return true;
  bool reachable = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    if ((each->ifa_flags & IFF_RUNNING) != 0 && (each->ifa_flags & IFF_LOOPBACK) == 0) reachable = true;
  }
  freeifaddrs(interfaces);
  return reachable;
}

void CurlHttp::Get(const engine::HttpRequest& request, engine::Owner owner,
                   std::function<void(const engine::HttpResponse&)> answer) {
  // Held by pointer, so that the body's address, which libcurl keeps, stays valid when the vector
  // grows or its entries move.
  Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>());
  if (!_multi) _multi = curl_multi_init();
  transfer.multi = _multi;
  transfer.owner = owner;
  transfer.answer = std::move(answer);
  for (const auto& [name, value] : request.headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    // A line break would end this header and begin another. The transfer is only marked as done,
    // and the next `Poll` answers it with the error.
    if (line.find_first_of("\r\n") != std::string::npos) return transfer.Finish(CURLE_BAD_FUNCTION_ARGUMENT);
    transfer.headers = curl_slist_append(transfer.headers, line.c_str());
  }

  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, long{request.timeoutSeconds});
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  // Keeps libcurl from using signals for its timeouts, since signal handlers belong to the whole
  // process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Plain HTTP with headers goes direct: a proxy named by the environment would read a token in the clear.
  if (!request.headers.empty() && request.url.starts_with("http://")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  // Otherwise giving up on a slow name look-up would wait for its thread.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
  if (curl_multi_add_handle(_multi, easy) != CURLM_OK) transfer.Finish(CURLE_FAILED_INIT);
}

void CurlHttp::Poll() {
  // Also keeps a multi handle that was not made yet from being used.
  if (_transfers.empty()) return;
  int left = 0;
  curl_multi_perform(_multi, &left);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
    for (const auto& transfer : _transfers) {
      if (message->msg == CURLMSG_DONE && transfer->easy == message->easy_handle)
        transfer->Finish(message->data.result);
    }
  }

  // Taken out first, because an answer may send another request.
  std::vector<std::unique_ptr<Transfer>> ended;
  // Entries moved out leave null pointers behind, which the erase below sweeps up.
  for (auto& transfer : _transfers) {
    if (transfer->done || !transfer->owner.IsAlive()) ended.push_back(std::move(transfer));
  }
  std::erase(_transfers, nullptr);
  for (const auto& transfer : ended) {
    // Asked again, because an earlier answer in this loop may have ended the owner.
    if (transfer->owner.IsAlive()) engine::Guarded([&] { transfer->answer(transfer->response); });
  }
}

void CurlHttp::WaitForActivity() {
  if (!_transfers.empty()) curl_multi_wait(_multi, nullptr, 0, kActivityMilliseconds, nullptr);
}

}  // namespace platform
