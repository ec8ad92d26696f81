#pragma once

#include "platform/net/http_client.h"

namespace orbly {

/// Real HTTP through libcurl's multi interface. Redirects are not followed, so a reply always comes from the
/// host that was asked.
class CurlHttpClient final : public HttpClient {
 public:
  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;
};

}  // namespace orbly
