// HTTP requests that never block a frame: libcurl moves them on a little at every poll.
#pragma once

#include <memory>
#include <vector>

#include "engine/services/services.hpp"

namespace platform {

class CurlHttp : public engine::IHttp {
 public:
  CurlHttp();
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;
  ~CurlHttp() override;

  // Whether the device has a link to any network; nothing is sent to find out.
  bool IsNetworkReachable() const override;
  void Get(const engine::HttpRequest& request, engine::Owner owner,
           std::function<void(const engine::HttpResponse&)> answer) override;
  void Poll() override;

  // Blocks until some request has news, for a little while at most. Returns at once when there are none.
  void WaitForActivity();

 private:
  struct Transfer;

  // Made at the first request: most runs never send one.
  void* _multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace platform
