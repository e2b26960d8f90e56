// Server reply bodies as they come off the wire: decoding, then the account-record check
// over whatever decoded to an object.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/AccountRecord.h"
#include "online/ReplyDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  zel::DecodedReply reply = zel::DecodeReply(body);
  if (reply.kind == zel::ReplyClass::Error) zel::IsServerProblem(reply.value);
  if (reply.kind == zel::ReplyClass::Good) {
    auto account = zel::CheckAccountRecord(reply.value, 21);
    // What a passing record promises to the code that uses it.
    if (account && account->has_account()) {
      if (account->world < 1 || account->world > 21) __builtin_trap();
      if (account->gender != -1 && account->gender != 1 && account->gender != 2) __builtin_trap();
      if (account->avatar < -1 || account->avatar > 9) __builtin_trap();
      if (account->name.size() > zel::kMaxNickBytes) __builtin_trap();
    }
  }
  return 0;
}
