// RunRecordJson.h: a RunRecord as JSON text, the form in which a run's worker process hands its
// record to the command.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/economy/RunRecord.h"

namespace nibblewick::app::economy {

std::string RunRecordToJson(const RunRecord& record);
// Throws engine::FormatError when text is not a record written by RunRecordToJson.
RunRecord RunRecordFromJson(const std::string& text);

// The levels of one run through the cycle, in order.
std::string RunRecordsToJson(std::span<const RunRecord> records);
// Throws engine::FormatError when text is not a list written by RunRecordsToJson.
std::vector<RunRecord> RunRecordsFromJson(const std::string& text);

}  // namespace nibblewick::app::economy
