// WebServices.cpp: the web build's save store (one localStorage item) and HTTP client.
#include "app/PlatformServices.h"
#include "platform/web/LocalStoragePreferencesStore.h"
#include "platform/web/OpenWebPreferencesStore.h"

namespace nibblewick::app {
namespace {

// NOTE: the page has no remote-config or analytics service to reach until a fetch backend is
// linked here; every transfer fails at once, as on a phone without a connection, and the game
// goes on with its local values.
class OfflineHttpClient final : public engine::HttpClient {
 public:
  std::shared_ptr<const engine::HttpTransfer> Start(engine::HttpRequest) override {
    auto transfer = std::make_shared<engine::HttpTransfer>();
    transfer->outcome = engine::HttpTransfer::Outcome::Failed;
    transfer->error = "this build has no HTTP client";
    return transfer;
  }
  void Poll() override {}
};

}  // namespace

std::unique_ptr<engine::PreferencesStore> OpenGameStore(const std::string&) {
  return platform::OpenWebPreferencesStore(platform::LocalStoragePreferencesStore::kItem);
}

std::unique_ptr<engine::HttpClient> MakeHttpClient() { return std::make_unique<OfflineHttpClient>(); }

}  // namespace nibblewick::app
