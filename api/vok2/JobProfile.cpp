/*
 * Supplies the shared job code with what is special to Vok2: a table of functions, the option size
 * and the channel form. CheckOption and DescribeJob read the option through an untyped pointer,
 * while OpenContext turns it into the descriptor and parameter block that the image library is
 * opened with. The parameter block also depends on the printer's port, which PortOf finds from the
 * channel or the spooler. Vok2JobProfile builds the table once and hands out the same object
 * afterwards.
 */
#include "JobProfile.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "ImageRecords.h"
#include "ModelLibrary.h"
#include "OptionCheck.h"
#include "job/RecordTransferPass.h"
#include "options/FixedText.h"
#include "platform/TextConversion.h"

namespace vok2 {
namespace {

// The pointer must refer to a live Vok2PrintOption, because the cast carries no type check and the
// reference does not own the record.
const Vok2PrintOption& Record(const void* option) { return *static_cast<const Vok2PrintOption*>(option); }

int32_t CheckOption(const void* option) { return CheckOptionRecord(Record(option)); }

void DescribeJob(const void* option, apijob::JobSetup& setup) {
  const Vok2PrintOption& record = Record(option);
  setup.jobName = platform::Utf8ToUtf16Lossy(printoptions::FixedText(record.szJobName));
  setup.fileName = platform::Utf8ToUtf16Lossy(printoptions::FixedText(record.szFileName));
  // True for every ink value but 0, so black only (3) sets it too; UsesWhite is narrower and holds
  // for 1 and 2.
  setup.whiteUsed = record.byInk != kInkColour;
  setup.makeTransferFile = record.byTransLayer == 1;
  setup.platenSize = record.byPlatenSize;
  setup.transferHeaderByte1 = record.byResolution;
  setup.pageWidth = PageWidth(record);
  setup.pageHeight = PageHeight(record);
}

// The port of the spooler printer the job opened on; none for a network printer.
std::optional<std::string> PortOf(const apijob::JobFacts& facts) {
  const printeraccess::JobChannel* channel = facts.channel;
  // A TCP channel has no spooler port, and OutputKindOf gets that as a missing value, not as an
  // empty name.
  if (channel == nullptr || channel->IsTcpForm()) return std::nullopt;
  if (channel->printer) return channel->printer->PortName();
  // An output file takes the job in the printer's place; the printer still names the port.
  if (channel->spooler == nullptr) return std::nullopt;
  // The printer is opened here just to read its port name; a failed open counts as having no port
  // and does not fail the job here.
  auto printer = channel->spooler->OpenPrinter(platform::Utf16ToUtf8Lossy(facts.printerName));
  if (!printer) return std::nullopt;
  return (*printer.value)->PortName();
}

ZkImgProcessHandle OpenContext(const void* option, const apijob::JobFacts& facts, void* userData,
                               ZkWriteCallback callback, int* error) {
  // The conversion reads the machine mode of the library's own copy, raised from the 0 the check
  // demands.
  Vok2PrintOption record = Record(option);
  // Raising the copy leaves the caller's record at 0, so it still passes CheckFields. The step
  // must come before both fills below, which read the raised value.
  record.byMachineMode += 1;
  const std::optional<std::string> port = PortOf(facts);
  // The view points into the string held by port, which therefore has to outlive this call.
  const OutputKind kind = OutputKindOf(record, port ? std::optional<std::string_view>(*port) : std::nullopt);

  Vok2ImgDescriptor descriptor;
  const JobDescriptor filled = FillDescriptor(record);
  // The filled record and the library's struct are distinct types, so the bytes are copied; their
  // layouts must agree over the whole size.
  std::memcpy(&descriptor, &filled, sizeof descriptor);
  const auto params = std::make_unique<Vok2ImgParams>();
  const auto block = std::make_unique<ParameterBlock>(FillParameterBlock(record, kind));
  std::memcpy(params.get(), block.get(), sizeof *params);
  // The parameter block is freed when this function returns, so its address is good only for the
  // length of the open call.
  return CallOpenZkImgProcessParam(descriptor, params.get(), PageWidth(record), userData, callback, error);
}

}  // namespace

const apijob::JobProfile& Vok2JobProfile() {
  static const apijob::JobProfile profile = [] {
    apijob::JobProfile p{};
    // The entries are positional and must keep the member order of calls. OpenContext stands in
    // the open slot because opening needs the Vok2 records; the other slots take the shared calls
    // directly.
    p.calls = {ImgProcCalls::Module,       OpenContext,           ImgProcCalls::Process,
               ImgProcCalls::ProcessRgba,  ImgProcCalls::EndPage, ImgProcCalls::Close,
               ImgProcCalls::OpenTransfer, ImgProcCalls::MakeTransfer, ImgProcCalls::CloseTransfer};
    p.checkOption = CheckOption;
    p.describeJob = DescribeJob;
    p.tempStreamCount = 3;
    p.optionSize = sizeof(Vok2PrintOption);
    p.setTransferPass = apijob::SetRecordTransferPass<Vok2PrintOption>;
    p.channelForm = printeraccess::JobChannelForm::HostFirst;
    return p;
  }();
  return profile;
}

}  // namespace vok2
