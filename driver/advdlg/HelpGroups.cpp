/*
 * Holds the fixed table of help groups and returns a span over it, which stays valid because the
 * array is static.
 */
#include "HelpGroups.h"

#include <array>

namespace advdlg {

std::span<const HelpGroup> HelpGroups() {
  static const std::array<HelpGroup, 13> groups = {{
      {1, {1002, 1003}},
      {2, {1004}},
      {3, {1005, 1012, 1013, 1011}},
      {4, {1026, 1039, 1037}},
      {12, {1048, 1050}},
      {19, {1052, 1054}},
      {13, {1056, 1058}},
      {15, {1072, 1074}},
      {16, {1076, 1078}},
      {17, {1080, 1082}},
      {21, {1084, 1086}},
      {18, {1088}},
      {20, {1022, 1024, 1019}},
  }};
  return groups;
}

}  // namespace advdlg
