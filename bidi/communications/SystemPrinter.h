// The printer the library's callers hold: an optional name and a factory that makes a fresh
// connector for every operation. Immutable once made, so several threads may ask it for
// connectors at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "communications/Printer.h"

namespace ZubBidi {

class SystemPrinter : public Printer {
 public:
  using ConnectorFactory = std::function<std::unique_ptr<communications::Connector>()>;

  // A printer on the network at `address` (host name or dotted IPv4 text, UTF-8); it has no name.
  // Nothing is resolved or contacted until an operation runs.
  static std::unique_ptr<Printer> FromNetworkAddress(std::string_view address);

  const std::optional<std::string>& GetName() const override { return name_; }
  // An empty factory throws std::bad_function_call.
  std::unique_ptr<communications::Connector> CreateConnector() const override { return connector_factory_(); }

 private:
  SystemPrinter(std::optional<std::string> name, ConnectorFactory factory)
      : name_(std::move(name)), connector_factory_(std::move(factory)) {}

  std::optional<std::string> name_;
  ConnectorFactory connector_factory_;
};

}  // namespace ZubBidi
