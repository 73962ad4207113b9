// The abstract printer: an optional name and a factory of fresh connectors. Callers never hold a
// connection open; every operation asks for its own connector.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "communications/Connector.h"

namespace ZubBidi {

class Printer {
 public:
  virtual ~Printer() = default;

  // The printer's name (UTF-8); empty for a printer made from a network address.
  virtual const std::optional<std::string>& GetName() const = 0;
  // A new connector owned by the caller. Safe to call from several threads at once.
  virtual std::unique_ptr<communications::Connector> CreateConnector() const = 0;

 protected:
  Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
};

}  // namespace ZubBidi
