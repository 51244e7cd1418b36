#pragma once

#include <string>
#include <vector>

#include "desktop/plugin/feature.h"
#include "engine/core/ref.h"

namespace Plugin {

class StoreSheet;

// The sandbox store. What the player owns is on disk before the game hears of it.
class Store final : public Feature {
 public:
  explicit Store(std::shared_ptr<Host> host);

 private:
  enum class Status { pending, purchased, acked };

  struct Order {
    void Describe(Fields& fields);
    std::string Token() const;  // worked out, so that the file holds none
    Json ToAnswer() const;

    std::string sku;
    Status status = Status::purchased;
    int number = 0;
    std::string time;
    std::string accountId;
    std::string profileId;
    std::string payload;
    // Drawn at random for each order, so that its token is new even where the number and the second are not: in the
    // same second, or once a spoilt file is kept aside and the orders are numbered afresh. Orders from before it came
    // have none, and keep their tokens.
    std::string salt;
  };

  struct Account {
    void Describe(Fields& fields);

    int orders = 0;  // ever placed
    std::vector<Order> owned;
  };

  struct Request {
    Order order;
    bool autoAck;
    bool autoConsume;
  };

  void SendDetails(const std::string& skus) const;
  void SendPurchases() const;
  void AnswerList(const std::string& message, Json::Array items) const;
  void Purchase(const Request& request);
  void Complete(const Request& request, Status status);
  void Refuse(const char* reason, int errorCode) const;
  void Finish(const std::string& token, bool consume);
  // Changes nothing when it cannot be saved.
  bool Commit(const Account& changed);

  Account account;
  Ref<StoreSheet> sheet;
};

}  // namespace Plugin
