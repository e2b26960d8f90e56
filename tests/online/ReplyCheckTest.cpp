// The checks on what comes from outside: reply bodies, account records, server addresses.
#include <gtest/gtest.h>

#include "online/AccountRecord.h"
#include "online/ReplyDecoding.h"
#include "online/ServerAddress.h"

namespace zel {
namespace {

TEST(ReplyCheck, ReplyClasses) {
  const struct {
    const char* body;
    ReplyClass kind;
  } rows[] = {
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
  for (const auto& row : rows) EXPECT_EQ(DecodeReply(row.body).kind, row.kind) << row.body;
  EXPECT_TRUE(IsServerProblem(nlohmann::json::parse(R"({"error": 666})")));
  EXPECT_FALSE(IsServerProblem(nlohmann::json::parse(R"({"error": "666"})")));
}

TEST(ReplyCheck, AccountRecords) {
  const std::string base =
      R"("result": 1, "name": "Ala", "gender": 2, "avatar": 4, "score": 10, "level": 3, "transitions": 0)";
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
  };
  for (const auto& row : rows) {
    auto json = nlohmann::json::parse("{" + row.fields + "}");
    EXPECT_EQ(CheckAccountRecord(json, 21).has_value(), row.ok) << row.fields;
  }
}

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
