// Decoding a hostile or huge server reply on the game's thread, at the size the HTTP
// client lets through. Each must stay well inside one frame (16.7 ms at 60 frames a
// second), so no reply can stall the frame loop.
#include <benchmark/benchmark.h>

#include <string>

#include "online/HttpClient.h"
#include "online/ReplyDecoding.h"

namespace {

constexpr std::size_t kCap = zel::HttpClient::kMaxBodyBytes;

std::string Deep(const std::string& open) {
  std::string s;
  while (s.size() + open.size() <= kCap) s += open;
  return s;
}

// An object holding a flat list of `size` bytes: what a big reply of honest shape costs.
// It decodes (it is an object) and is left to the caller's checks.
std::string LongObject(std::size_t size) {
  const std::string entry = R"({"name":"GRACZ","score":123456,"gender":1,"avatar":3},)";
  std::string s = R"({"scores":[)";
  while (s.size() + entry.size() + 64 < size) s += entry;
  s.back() = ']';
  return s + "}";
}

// A flat list at the cap: not an object, so not a reply.
std::string LongArray() {
  std::string s = "[";
  while (s.size() + 2 < kCap) s += "1,";
  return s + "1]";
}

void Decode(benchmark::State& state, const std::string& body, zel::ReplyClass expected) {
  for (auto _ : state) {
    zel::DecodedReply reply = zel::DecodeReply(body);
    if (reply.kind != expected) state.SkipWithError("unexpected reply class");
    benchmark::DoNotOptimize(reply);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(body.size()));
}

void BM_ReplyDeepArrays(benchmark::State& state) {
  static const std::string body = Deep("[");
  Decode(state, body, zel::ReplyClass::Unusable);
}
void BM_ReplyDeepArraysInAnObject(benchmark::State& state) {
  static const std::string body = "{\"a\":" + Deep("[");
  Decode(state, body, zel::ReplyClass::Unusable);
}
void BM_ReplyDeepObjects(benchmark::State& state) {
  static const std::string body = Deep("{\"a\":");
  Decode(state, body, zel::ReplyClass::Unusable);
}
void BM_ReplyLongArray(benchmark::State& state) {
  static const std::string body = LongArray();
  Decode(state, body, zel::ReplyClass::Unusable);
}
void BM_ReplyLongObject(benchmark::State& state) {
  const std::string body = LongObject(static_cast<std::size_t>(state.range(0)));
  Decode(state, body, zel::ReplyClass::Good);
}

}  // namespace

BENCHMARK(BM_ReplyDeepArrays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyDeepArraysInAnObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyDeepObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyLongArray)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyLongObject)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Arg(kCap)
    ->Unit(benchmark::kMicrosecond);
