// Byte-coded status records are described as tables rather than as hand-written decoders: one
// table of byte fields per record layout (where each field lies and which member it fills) and
// one table of document members (which JSON key shows which member). Every model family's record
// is decoded and written by the same two loops below.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>

#include "status/SequenceRef.h"

namespace ZubBidi {

namespace layout_detail {

template <class Pointer>
struct MemberOf;

template <class Class, class Member>
struct MemberOf<Member Class::*> {
  using type = Class;
};

}  // namespace layout_detail

// The record type that a pointer to member (the first step of a member path) belongs to.
template <auto Member>
using RecordOf = typename layout_detail::MemberOf<decltype(Member)>::type;

// One field of a record layout: the bytes [offset, offset + width) of the record, cut at its end
// (width npos: up to the end of the record), handed to read.
//
// required is the staged length test of the layouts that grow: a record shorter than required
// stops the decoder with false before this field, and the fields read before stay filled.
template <class Record>
struct RecordField {
  std::size_t offset;
  std::size_t width;
  void (*read)(SequenceRef field, Record& record);
  std::size_t required = 0;
};

// Reads a field with Read and stores the result in the member at the end of Path (a member, or a
// member of a member: &Record::cap_wiper, &CleaningRecord::last_cleaned_at).
template <auto Read, auto First, auto... Rest>
void ReadInto(SequenceRef field, RecordOf<First>& record) {
  // clang-format off
  ((record.*First) .* ... .* Rest) = Read(field);
  // clang-format on
}

// Fills the record from the table in order; false as soon as a field's required length is not
// there. A field offset past the end of the record throws std::out_of_range
// ("SequenceRef::substr"), which the tables avoid by their required lengths.
template <class Record>
bool DecodeFields(SequenceRef record, std::span<const RecordField<Record>> fields, Record& out) {
  for (const auto& f : fields) {
    if (record.size() < f.required) return false;
    f.read(record.substr(f.offset, f.width), out);
  }
  return true;
}

// One member of a status document: its key and the writer of its value.
template <class Record>
struct DocumentMember {
  const char* key;
  void (*write)(nlohmann::json& value, const Record& record);
};

// Writes the member through its type's JSON conversion.
template <auto Member>
void WriteMember(nlohmann::json& value, const RecordOf<Member>& record) {
  value = record.*Member;
}

// Adds the members to the document with the JSON update operation, so an extended document is
// its base document plus the extension's members (a member of the same key would be replaced).
template <class Record>
void ExtendDocument(nlohmann::json& document, const Record& record,
                    std::span<const DocumentMember<Record>> members) {
  nlohmann::json additions = nlohmann::json::object();
  for (const auto& m : members) m.write(additions[m.key], record);
  document.update(additions);
}

}  // namespace ZubBidi
