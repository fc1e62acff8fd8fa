#pragma once
// The platform's in-app store, played locally. The products are the table of
// "Platform/StoreProducts" in the assets:
//
//   {"products": [{"id": "zentrel.pro.forever", "type": "nonConsumable",
//                  "price": "$9.99", "priceValue": 9.99, "currency": "USD"}, ...]}
//
// A purchase answers on the main thread after the store's latency with the outcome the
// settings choose ("store": "outcome" is "success", "cancel", "fail" or "pending";
// "failInit" keeps the store from starting). A successful purchase is written durably to
// "purchases.jsonl" in the data directory before success is reported, and stays
// unfinished until the game confirms that it granted it: a run killed in between gets the
// purchase again, through the unfinished-purchase listener, when the store starts. A
// pending purchase completes at the next start, or while the run lasts when the settings
// give "pendingSeconds": that many seconds after its answer it goes to the same listener.
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/standins/JsonLinesLog.h"
#include "engine/services/standins/ServiceThread.h"
#include "engine/services/standins/StandInSettings.h"

namespace engine {

enum class ProductType { Consumable, NonConsumable };

struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string priceText;  // the localized price, as shown
  double price = 0;
  std::string currency;  // ISO 4217
};

enum class PurchaseOutcome { Success, Cancelled, Failed, Pending };

struct PurchaseResult {
  PurchaseOutcome outcome = PurchaseOutcome::Failed;
  std::string productId;
  std::string transactionId;  // set for a success or a pending purchase
  std::string error;          // set for a failure
};

class InAppStore {
 public:
  using Answer = std::function<void(const PurchaseResult&)>;
  static constexpr const char* kProductTable = "Platform/StoreProducts";
  static constexpr const char* kRecordFile = "purchases.jsonl";

  // productTable: the table's JSON text; a malformed table is reported and gives no products.
  InAppStore(const std::filesystem::path& dataDirectory, const StandInSettings& settings,
             const std::string& productTable, MainThreadQueue& mainThread);

  // Starts the store: done(ready) on the main thread, after the unfinished purchases have
  // gone to the listener.
  void Initialize(std::function<void(bool)> done);
  bool IsInitialized() const { return initialized_; }
  const std::vector<Product>& products() const { return products_; }
  const Product* FindProduct(const std::string& id) const;

  void Purchase(const std::string& productId, Answer done);
  // The game granted the purchase: it is finished and not delivered again.
  void Confirm(const std::string& transactionId);
  // The non-consumables bought on this device, each as a success.
  void Restore(std::function<void(const std::vector<PurchaseResult>&)> done);
  // Purchases that succeeded but were never confirmed, and pending ones completed while the
  // run lasts; set before Initialize.
  void SetUnfinishedListener(Answer listener) { unfinished_ = std::move(listener); }

 private:
  PurchaseResult PurchaseNow(const std::string& productId);
  // The last state of every transaction in the records: "pending", "purchased", "confirmed".
  std::map<std::string, JsonValue> Transactions() const;
  bool Record(const std::string& state, const std::string& transaction, const std::string& productId);
  // The store approves a pending purchase: recorded as purchased, handed to the listener.
  void Approve(const PurchaseResult& pending);

  MainThreadQueue& mainThread_;
  std::vector<Product> products_;
  std::string outcome_;
  bool failInit_;
  std::atomic<bool> initialized_ = false;
  Answer unfinished_;
  JsonLinesLog records_;
  bool approvesInRun_;
  ServiceThread approvals_;  // pending purchases wait here for their approval
  ServiceThread thread_;     // stops first: its jobs hand pending purchases to approvals_
};

}  // namespace engine
