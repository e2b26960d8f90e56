#pragma once
#include <nlohmann/json.hpp>

#include "platform/ProtectedStore.h"

namespace zel {

// Apart from the store, so that holding a store does not bring in the JSON library.
struct ProtectedStore::LoadResult {
  enum class Status {
    Missing,
    Ok,
    Unreadable,  // damaged: moved aside
    ReadError,   // kept in place and held (see Hold)
  };
  Status status = Status::Missing;
  nlohmann::json data = nlohmann::json::object();
};

}  // namespace zel
