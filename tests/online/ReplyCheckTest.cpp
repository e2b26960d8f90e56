// The checks on what comes from outside: reply bodies, account records, server addresses.
#include <gtest/gtest.h>

#include "online/AccountRecord.h"
#include "online/ReplyDecoding.h"
#include "online/ServerAddress.h"

namespace zel {
namespace {

TEST(ReplyCheck, ReplyClasses) {
  auto nested = [](int depth) {
    // The object itself counts as one level, so depth - 1 arrays go inside it. nested(64) is one
    // object around 63 arrays and still passes, while one more array makes the body Unusable.
    return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  // An object with an "error" key is an Error whatever the type of its value, but "default" beside
  // it wins and makes the reply Unusable. Bodies that parse but are no object, such as [] or 7,
  // are Unusable too. The megabyte of open brackets must come back as a class, not exhaust the
  // stack. The explicit length 9 keeps the two NULs after the seven characters of JSON.
  const struct {
    std::string body;
    ReplyClass kind;
  } rows[] = {
      {nested(64), ReplyClass::Good},
      {nested(65), ReplyClass::Unusable},
      {"{\"a\":" + std::string(1 << 20, '['), ReplyClass::Unusable},
      {std::string(1 << 20, '['), ReplyClass::Unusable},
      {std::string("{\"a\":1}\0\0", 9), ReplyClass::Unusable},
      {" \n{\"a\":1} ", ReplyClass::Good},
      {R"({"result": 0})", ReplyClass::Good},
      {R"({"error": 666})", ReplyClass::Error},
      {R"({"error": "x"})", ReplyClass::Error},
      {R"({"default": 1, "error": 666})", ReplyClass::Unusable},
      {"[]", ReplyClass::Unusable},
      {"7", ReplyClass::Unusable},
      {"xyz", ReplyClass::Unusable},
      {"", ReplyClass::Unusable},
      {"{\"a\": \"\xff\"}", ReplyClass::Unusable},  // not UTF-8
  };
  // Some bodies are a megabyte long, so a failure prints just the first 60 characters.
  for (const auto& row : rows)
    EXPECT_EQ(DecodeReply(row.body).kind, row.kind) << row.body.substr(0, 60);
  // Stricter than the Error class above: the code has to be the number 666, and the same digits as
  // text do not count.
  EXPECT_TRUE(IsServerProblem(nlohmann::json::parse(R"({"error": 666})")));
  EXPECT_FALSE(IsServerProblem(nlohmann::json::parse(R"({"error": "666"})")));
}

TEST(ReplyCheck, AccountRecords) {
  // World is left out here so that each row can add its own value without a duplicate key.
  const std::string base =
      R"("result": 1, "name": "Ala", "gender": 2, "avatar": 4, "score": 10, "level": 3, "transitions": 0)";
  // A result of -1 is accepted with no other field, whereas results 0 and 1 appear with the full
  // set. Leaving out level alone is enough to fail a record. Numbers are judged by value, not
  // spelling: 21.0 passes as a whole number, 2.5 does not.
  const struct {
    std::string fields;
    bool ok;
  } rows[] = {
      {base + R"(, "world": 21)", true},
      {base + R"(, "world": 21.0)", true},
      {R"("result": -1)", true},
      {base + R"(, "world": 22)", false},
      {base + R"(, "world": 0)", false},
      {base + R"(, "world": "3")", false},  // only gender and avatar may be text
      {base + R"(, "world": 2.5)", false},
      {base + R"(, "world": 1e300)", false},
      {R"("result": 1, "name": 5, "gender": 2, "avatar": 4, "score": 10, "world": 1, "level": 3, "transitions": 0)",
       false},
      {R"("result": 1, "name": "A\u0001", "gender": 2, "avatar": 4, "score": 10, "world": 1, "level": 3, "transitions": 0)",
       false},
      {R"("result": 1, "name": "Ala", "gender": "1x", "avatar": 4, "score": 10, "world": 1, "level": 3, "transitions": 0)",
       false},
      {R"("result": 1, "name": "Ala", "gender": 2, "avatar": 10, "score": 10, "world": 1, "level": 3, "transitions": 0)",
       false},
      {R"("result": 1, "name": "Ala", "gender": 2, "avatar": 4, "score": -1, "world": 1, "level": 3, "transitions": 0)",
       false},
      {R"("result": 1, "name": "Ala", "gender": 2, "avatar": 4, "score": 10, "world": 1, "transitions": 0)",
       false},
      {R"("result": "1")", false},
      {R"("result": 0, "name": "Ala", "gender": 2, "avatar": 4, "score": 10, "world": 1, "level": 3, "transitions": 0)",
       true},
  };
  for (const auto& row : rows) {
    auto json = nlohmann::json::parse("{" + row.fields + "}");
    // The second argument is the highest world allowed: with 21, world 21 passes and both 22 and 0
    // fail.
    EXPECT_EQ(CheckAccountRecord(json, 21).has_value(), row.ok) << row.fields;
  }
  // An account without a nick reads as none: the player gets the nick dialog.
  auto with_nick = CheckAccountRecord(nlohmann::json::parse("{" + base + R"(, "world": 1})"), 21);
  ASSERT_TRUE(with_nick.has_value());
  EXPECT_TRUE(with_nick->has_account());
  auto empty = nlohmann::json::parse("{" + base + R"(, "world": 1})");
  // An empty name still passes the check, unlike the number 5 or a control character in the table,
  // so the difference shows in has_account() and not in has_value().
  empty["name"] = "";
  auto none = CheckAccountRecord(empty, 21);
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_account());
}

// Over https an ordinary host is accepted, but plain http is kept to loopback: localhost, the IPv6
// loopback and hosts in the 127 block. The whole host decides, not how the text begins, so a
// longer domain starting with the loopback digits fails, as does a URL where those digits are only
// the user part before the @.
TEST(ReplyCheck, ServerAddresses) {
  const struct {
    const char* url;
    bool ok;
  } rows[] = {
      {"https://games.example.org/zelmora/zelmora.php?t=1", true},
      {"http://127.0.0.1:8642/zelmora/zelmora.php?t=1", true},
      {"http://127.3.4.5/x", true},
      {"http://localhost:1/", true},
      {"http://[::1]:80/", true},
      {"http://games.example.org/zelmora/", false},
      {"http://127.0.0.1.example.org/", false},
      {"http://127.0.0.1@evil.example/", false},
      {"http://128.0.0.1/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
  };
  for (const auto& row : rows) EXPECT_EQ(IsAllowedServerUrl(row.url), row.ok) << row.url;
}

}  // namespace
}  // namespace zel
