// WebServices.cpp: the web build's save store and HTTP client.
#include "app/PlatformServices.h"
#include "platform/FallbackPreferencesStore.h"

namespace nibblewick::app {
namespace {

class OfflineHttpClient final : public engine::HttpClient {
 public:
  std::shared_ptr<const engine::HttpTransfer> Start(engine::HttpRequest) override {
    auto transfer = std::make_shared<engine::HttpTransfer>();
    transfer->outcome = engine::HttpTransfer::Outcome::Failed;
    transfer->error = "no network in this build";
    return transfer;
  }
  void Poll() override {}
};

}  // namespace

std::unique_ptr<engine::PreferencesStore> OpenGameStore(const std::string&) {
  return std::make_unique<platform::FallbackPreferencesStore>(nullptr);
}

std::unique_ptr<engine::HttpClient> MakeHttpClient() { return std::make_unique<OfflineHttpClient>(); }

}  // namespace nibblewick::app
