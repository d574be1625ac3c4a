// The data file reader on any bytes. Whatever it reads stays within the store's bounds and
// every tag names a record; a file it reads (whole, cut short as far as its whole records
// go, or damaged and read as far as its whole records go), written back, reads whole as the
// same survey and writes back byte for byte the same.

#include <cstddef>
#include <cstdint>

#include "data/survey.h"
#include "files/data_file.h"
#include "fuzz_support.h"

using namespace orvane;
using namespace orvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string input = ScratchPath("input.DAT");
  static const std::string first = ScratchPath("first.DAT");
  static const std::string second = ScratchPath("second.DAT");
  WriteFile(input, data, size);
  StartEmptySurvey();
  const DataFileResult report = ReadDataFile(input.c_str(), DamagedFile::Report);
  const int32_t whole = report.wholeRecords;
  DataFileRead read = report.outcome;
  CheckSurveyBounds();
  if (read == DataFileRead::Damaged) {
    Check(gSurvey.records.count == 0 && whole > 0, "a damaged file reported without its whole records");
    StartEmptySurvey();
    read = ReadDataFile(input.c_str(), DamagedFile::ReadWholeRecords).outcome;
    CheckSurveyBounds();
    Check(read == DataFileRead::Salvaged && gSurvey.records.count == whole,
          "a damaged file's whole records read otherwise than reported");
  }
  if (read != DataFileRead::Read && read != DataFileRead::CutShort && read != DataFileRead::Salvaged) {
    Check(gSurvey.records.count == 0, "a file not read left records");
    return 0;
  }

  Check(WriteDataFile(first.c_str()), "a file read could not be written back");
  SaveSurvey();
  StartEmptySurvey();
  Check(ReadDataFile(first.c_str()).outcome == DataFileRead::Read, "a file written back does not read");
  Check(SameSurveyAsSaved(), "a file written back reads differently");
  Check(WriteDataFile(second.c_str()), "a file read back could not be written again");
  Check(ReadFile(first) == ReadFile(second), "writing back twice gives different files");
  return 0;
}
