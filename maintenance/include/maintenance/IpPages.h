// The IP address procedure: the method (CIp3Page), the manual address (CIp1Page), the host name
// of the automatic method (CIp4Page) and the done page (CIp2Page).
#pragma once

#include <cstdint>

#include "maintenance/ProcedurePages.h"

namespace maintenance {

class CIp3Page : public CSheetPage {
 public:
  explicit CIp3Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
};

class CIp1Page : public CSheetPage {
 public:
  explicit CIp1Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void DoDataExchange(ui::DataExchange& exchange) override;

 private:
  uint32_t address_ = 0;
  uint32_t subnetMask_ = 0;
  uint32_t defaultGateway_ = 0;
};

class CIp4Page : public CSheetPage {
 public:
  explicit CIp4Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
};

class CIp2Page : public CSheetPage {
 public:
  explicit CIp2Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
};

}  // namespace maintenance
