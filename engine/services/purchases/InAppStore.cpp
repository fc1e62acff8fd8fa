/*
 * Plays an in-app store whose memory is an append-only record file: the last record of a
 * transaction is its state, going from pending to purchased to confirmed. Initialize, Purchase and
 * Restore work through thread_ and post their answers to the main-thread queue. A purchase is
 * recorded before it is reported, and until Confirm records it as confirmed, each successful
 * Initialize delivers it again.
 */
#include "engine/services/purchases/InAppStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/crypto/HexText.h"

namespace engine {
namespace {

constexpr const char* kSettings = "store";

// The object test has to come before the lookup, since indexing another kind of JSON value with a
// text key throws. On an object without "products" the lookup adds a null, which then fails the
// array test. A bad table gives an empty list, while a bad entry costs only itself.
std::vector<Product> ReadProducts(const std::string& table) {
  JsonResult<JsonValue> parsed = ParseJsonText(table);
  if (!parsed || !parsed.value->is_object() || !(*parsed.value)["products"].is_array()) {
    Log::Error("store: the product table is not an object with a \"products\" list");
    return {};
  }
  std::vector<Product> products;
  for (const JsonValue& entry : (*parsed.value)["products"]) {
    if (!entry.is_object() || !entry.value("id", JsonValue()).is_string()) {
      Log::Error("store: a product of the table has no id; it is left out");
      continue;
    }
    // Any other type, or none, makes the product a consumable.
    const bool nonConsumable = entry.value("type", std::string()) == "nonConsumable";
    products.push_back({entry["id"].get<std::string>(),
                        nonConsumable ? ProductType::NonConsumable : ProductType::Consumable,
                        entry.value("price", std::string()), entry.value("priceValue", 0.0),
                        entry.value("currency", std::string("USD"))});
  }
  return products;
}

PurchaseResult Succeeded(const std::string& productId, const std::string& transaction) {
  return {PurchaseOutcome::Success, productId, transaction, {}};
}

}  // namespace

// A pendingSeconds below 0, the default, means that no approval comes during the run; the delay is
// then raised to 0 only to be a valid time. With 5, a pending purchase is approved after 5
// seconds.
InAppStore::InAppStore(const std::filesystem::path& dataDirectory, const StandInSettings& settings,
                       const std::string& productTable, MainThreadQueue& mainThread)
    : mainThread_(mainThread),
      products_(ReadProducts(productTable)),
      outcome_(settings.Text(kSettings, "outcome", "success", {"success", "pending", "cancel", "fail"})),
      failInit_(settings.Flag(kSettings, "failInit", false)),
      records_(dataDirectory / kRecordFile),
      approvesInRun_(settings.Number(kSettings, "pendingSeconds", -1) >= 0),
      approvals_(std::max(0.0, settings.Number(kSettings, "pendingSeconds", -1)), settings.answerClock()),
      thread_(settings.Number(kSettings, "latencySeconds", 0.5, 0), settings.answerClock()) {}

const Product* InAppStore::FindProduct(const std::string& id) const {
  for (const Product& product : products_)
    if (product.id == id) return &product;
  return nullptr;
}

// Reads the whole file, and later records overwrite earlier ones. A transaction recorded as
// pending, purchased and confirmed therefore comes out once, as confirmed. Records without a text
// under "transaction" are skipped.
std::map<std::string, JsonValue> InAppStore::Transactions() const {
  std::map<std::string, JsonValue> last;
  for (JsonValue& record : records_.ReadAll())
    if (record.value("transaction", JsonValue()).is_string()) last[record["transaction"].get<std::string>()] = record;
  return last;
}

bool InAppStore::Record(const std::string& state, const std::string& transaction, const std::string& productId) {
  return records_.AppendDurably(
      {{"state", state}, {"transaction", transaction}, {"product", productId}, {"time", UtcTimestamp()}});
}

// Purchases still owed go to unfinished_ before done is called, in the same main-thread task. When
// failInit_ is set, nothing is read, approved or delivered, and done receives false.
void InAppStore::Initialize(std::function<void(bool)> done) {
  thread_.Run([this, done = std::move(done)] {
    std::vector<PurchaseResult> owed;
    if (!failInit_) {
      for (const auto& [transaction, record] : Transactions()) {
        const std::string state = record.value("state", std::string());
        const std::string product = record.value("product", std::string());
        // A pending purchase the store has approved since the last run.
        if (state == "pending" && !Record("purchased", transaction, product)) continue;
        // The state is the one read before the approval above, so a transaction just recorded as
        // purchased still says "pending" here. Confirmed ones match neither and are not delivered
        // again.
        if (state == "pending" || state == "purchased") owed.push_back(Succeeded(product, transaction));
      }
    }
    mainThread_.Post([this, owed = std::move(owed), done] {
      initialized_ = !failInit_;
      for (const PurchaseResult& purchase : owed)
        if (unfinished_) unfinished_(purchase);
      if (done) done(initialized_);
    });
  });
}

// Refusals and cancellations return before a transaction id is made, so they leave nothing in the
// record file. Only the pending and successful outcomes are recorded.
PurchaseResult InAppStore::PurchaseNow(const std::string& productId) {
  if (!initialized_) return {PurchaseOutcome::Failed, productId, {}, "the store is not initialized"};
  if (!FindProduct(productId)) return {PurchaseOutcome::Failed, productId, {}, "the store has no such product"};
  if (outcome_ == "cancel") return {PurchaseOutcome::Cancelled, productId, {}, {}};
  if (outcome_ == "fail") return {PurchaseOutcome::Failed, productId, {}, "the purchase failed (platform settings)"};
  const std::string transaction = crypto::RandomHex(12);
  const bool pending = outcome_ == "pending";
  // Durable before it is reported: a kill after this line loses nothing.
  if (!Record(pending ? "pending" : "purchased", transaction, productId))
    return {PurchaseOutcome::Failed, productId, {}, "the purchase could not be recorded"};
  return {pending ? PurchaseOutcome::Pending : PurchaseOutcome::Success, productId, transaction, {}};
}

// The pending answer is posted before the approval is scheduled, so the caller's answer is queued
// ahead of the approved purchase. That later one goes to unfinished_ and not to done.
void InAppStore::Purchase(const std::string& productId, Answer done) {
  thread_.Run([this, productId, done = std::move(done)] {
    const PurchaseResult result = PurchaseNow(productId);
    mainThread_.Post([result, done] {
      if (done) done(result);
    });
    if (result.outcome == PurchaseOutcome::Pending && approvesInRun_)
      approvals_.Run([this, result] { Approve(result); });
  });
}

// Records first and delivers second. If recording fails, the transaction stays pending in the file
// and Initialize approves it on a later start.
void InAppStore::Approve(const PurchaseResult& pending) {
  if (!Record("purchased", pending.transactionId, pending.productId)) return;  // still pending: the next start
  mainThread_.Post([this, approved = Succeeded(pending.productId, pending.transactionId)] {
    if (unfinished_) unfinished_(approved);
  });
}

// Acts only on a transaction whose last state is "purchased". Unknown and pending ids are ignored,
// and confirming twice adds no second record.
void InAppStore::Confirm(const std::string& transactionId) {
  const auto transactions = Transactions();
  const auto found = transactions.find(transactionId);
  if (found == transactions.end() || found->second.value("state", std::string()) != "purchased") return;
  if (!Record("confirmed", transactionId, found->second.value("product", std::string())))
    Log::Warning("store: a confirmed purchase could not be recorded; it will be delivered again");
}

// Gives back non-consumables that were purchased, whether confirmed or not, and leaves out pending
// ones and products no longer in the table. There is one result per transaction, so a product
// bought twice appears twice.
void InAppStore::Restore(std::function<void(const std::vector<PurchaseResult>&)> done) {
  thread_.Run([this, done = std::move(done)] {
    std::vector<PurchaseResult> owned;
    for (const auto& [transaction, record] : Transactions()) {
      const std::string product = record.value("product", std::string());
      const Product* known = FindProduct(product);
      if (known && known->type == ProductType::NonConsumable && record.value("state", std::string()) != "pending")
        owned.push_back(Succeeded(product, transaction));
    }
    mainThread_.Post([owned = std::move(owned), done] {
      if (done) done(owned);
    });
  });
}

}  // namespace engine
