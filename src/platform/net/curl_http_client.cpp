/*
 * Runs one HTTP exchange per transfer object on libcurl's multi interface, moved on by polling.
 * Construction sets up the handles, and each Poll does the work that is ready, during which
 * libcurl passes body bytes to Receive. Once nothing is running, the result code, the status and
 * the gathered body become one HttpReply. The body is moved out, so a transfer is good for a
 * single reply.
 */
#include "platform/net/curl_http_client.h"

#include <curl/curl.h>

#include <utility>

namespace orbly {
namespace {

// The game sends a handful of requests a run, so each has a multi handle and a connection to itself, and
// nothing is left to look after between them.
class CurlTransfer final : public HttpTransfer {
 public:
  explicit CurlTransfer(HttpRequest request) : request_(std::move(request)) {
    SetLimits();
    SetMessage();
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_, easy_);
  }

  // libcurl holds `this` as its write target and a pointer to the request's body, so the object
  // has to stay at one address.
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  ~CurlTransfer() override {
    // The easy handle leaves the multi handle before either is cleaned up, and the header list
    // goes last because the easy handle refers to it.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
  }

  std::optional<HttpReply> Poll() override {
    int running = 0;
    if (curl_multi_perform(multi_, &running) != CURLM_OK) return Finish(CURLE_FAILED_INIT);
    if (running > 0) return std::nullopt;
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi_, &queued);
    return Finish(message ? message->data.result : CURLE_FAILED_INIT);
  }

 private:
  void SetLimits() {
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a request waits for its name look-up to end.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  }

  void SetMessage() {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    for (const std::string& header : request_.headers) headers_ = curl_slist_append(headers_, header.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    // A GET stops here, since setting POSTFIELDS would turn it into a POST.
    if (request_.method == HttpMethod::kGet) return;
    // libcurl keeps this pointer without copying the bytes, so the body must stay unchanged in
    // request_ until the transfer ends.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
    if (request_.method == HttpMethod::kPut) curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "PUT");
  }

  static std::size_t Receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* transfer) {
    CurlTransfer& self = *static_cast<CurlTransfer*>(transfer);
    // Fails the transfer with CURLE_WRITE_ERROR, which Finish words as a reply too large. With a
    // limit of 65536, 65000 bytes held and 600 more arriving fail, while exactly 65536 pass.
    if (self.received_.size() + count > self.request_.max_reply_bytes) return CURL_WRITEFUNC_ERROR;
    self.received_.append(bytes, count);
    return count;
  }

  HttpReply Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // A status outside 200 to 299 keeps its body beside the error: 404 / 100 is 4, so the error
    // reads "HTTP status 404".
    return {.status = static_cast<int>(status),
            .body = std::move(received_),
            .error = status / 100 == 2 ? "" : "HTTP status " + std::to_string(status)};
  }

  HttpRequest request_;
  std::string received_;
  CURL* easy_ = curl_easy_init();
  CURLM* multi_ = curl_multi_init();
  curl_slist* headers_ = nullptr;
};

}  // namespace

std::unique_ptr<HttpTransfer> CurlHttpClient::Start(HttpRequest request) {
  return std::make_unique<CurlTransfer>(std::move(request));
}

}  // namespace orbly
