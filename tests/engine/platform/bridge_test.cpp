/*
 * Checks the bridge both ways: typed calls on objects made by class name, and text messages sent
 * to a node's methods by name. Messages may be sent from any thread; frames deliver them to the
 * methods that Mailbox exposes.
 */
#include "engine/platform/bridge.h"

#include <thread>

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Returns its last argument, so a call's result has the type that went in. At least one argument
// is needed, as back() of an empty span is undefined.
class Echo final : public Bridge::Object {
  Bridge::Value Invoke(std::string_view, std::span<const Bridge::Value> arguments) override { return arguments.back(); }
  std::string ToString() const override { return "Echo"; }
};

class Mailbox final : public Component {
 public:
  void Expose(Methods& methods) override {
    methods("OnText", [this](const std::string& text) { received.push_back(text); });
    methods("OnTrouble", [] { throw std::runtime_error("trouble"); });
    methods("OnOpenLate", [] { Node::Create("Late")->Add<Mailbox>(); });
  }

  std::vector<std::string> received;
};

using BridgeTest = EngineTest;

TEST_F(BridgeTest, CallsKeepTheTypesOfArgumentsAndResults) {
  EXPECT_THROW(Bridge::Create("org.example.Echo"), Bridge::Error);
  Bridge::RegisterClass("org.example.Echo", [] { return MakeShared<Echo>(); });
  const Shared<Bridge::Object> echo = Bridge::Create("org.example.Echo");
  // A string literal converts to bool by the language's own rules, so it must be told apart from
  // the true before it.
  EXPECT_EQ(echo->Call<std::string>("last", true, "a literal is no bool"), "a literal is no bool");
  EXPECT_EQ(echo->Call<int64_t>("last", int64_t{1}), 1);
  EXPECT_EQ(echo->Call<Shared<Bridge::Object>>("last", echo), echo);
  // A float isn't widened to double: asking for another type throws.
  EXPECT_THROW(echo->Call<double>("last", 1.0f), Bridge::Error);
}

TEST_F(BridgeTest, MessagesWaitForTheirObjectInOrderAndHoldUpNoOthers) {
  const Ref<Mailbox> early = Node::Create("Early")->Add<Mailbox>();
  // No node has this name yet, so the message is held while those to Early go on. One sent without
  // a text arrives as an empty string.
  Bridge::Send("Late", "OnText", "1");
  Bridge::Send("Early", "OnTrouble");
  Bridge::Send("Early", "OnNothing");
  Bridge::Send("Early", "OnText");
  RunFrames(2);
  EXPECT_THAT(early->received, ElementsAre(""));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("trouble"), HasSubstr("OnNothing")));

  // Late comes into being during delivery, and then gets the held "1" before the newer "2".
  Bridge::Send("Early", "OnOpenLate");
  Bridge::Send("Late", "OnText", "2");
  RunFrames(2);
  EXPECT_THAT(Scene::Find("Late")->Get<Mailbox>()->received, ElementsAre("1", "2"));
}

TEST_F(BridgeTest, NoMessageOfAnyThreadIsLost) {
  constexpr int kEach = 500;
  const Ref<Mailbox> mailbox = Node::Create("Box")->Add<Mailbox>();
  std::vector<std::thread> senders;
  for (const char name : {'a', 'b', 'c'}) {
    senders.emplace_back([name] {
      for (int i = 0; i < kEach; ++i) Bridge::Send("Box", "OnText", name + std::to_string(i));
    });
  }
  // Frames run while the threads still send, so the queue is filled and emptied at once; the frame
  // after the joins takes what is left.
  RunFrames(200);
  for (std::thread& sender : senders) sender.join();
  RunFrames();

  std::map<char, int> next;
  // Order is kept within each sender, whose numbers must run on without a gap; between senders any
  // order will do.
  for (const std::string& text : mailbox->received) ASSERT_EQ(text.substr(1), std::to_string(next[text[0]]++));
  EXPECT_EQ(mailbox->received.size(), 3u * kEach);
}

}  // namespace
