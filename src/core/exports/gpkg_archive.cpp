#include "exports/gpkg_archive.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <fcntl.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <time.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "base/atomic_file.h"
#include "exports/survey_id.h"

namespace orvane {
namespace {

constexpr const char* kRecordsLayer = "records";
constexpr const char* kTagsLayer = "tags";
constexpr const char* kStylesTable = "layer_styles";  // where QGIS looks for a layer's default style
constexpr const char* kSurvey = "survey";
constexpr const char* kSurveyStart = "survey_start";
constexpr const char* kTagRecord = "record";
constexpr const char* kTagText = "text";
constexpr int kUtcFlag = 100;  // OGR's time zone flag for UTC

// The records layer's columns in the order of the other exports, then the survey's.
enum RecordColumn {
  kRecordCol,
  kTimeCol,
  kRawCol,
  kValueCol = kRawCol + kChannels,
  kNameCol = kValueCol + kChannels,
  kFixCol = kNameCol + kChannels,
  kDiffCol,
  kFreshCol,
  kInputCol,
  kTagsCol,
  kSurveyCol,
  kSurveyStartCol,
  kRecordColumns
};

struct Column {
  const char* name;
  OGRFieldType type;
  OGRFieldSubType subtype;
};

Column RecordsColumnAt(int k) {
  if (k >= kRawCol && k < kValueCol) return {column::kRaw[k - kRawCol], OFTInteger, OFSTNone};
  if (k >= kValueCol && k < kNameCol) return {column::kValue[k - kValueCol], OFTReal, OFSTNone};
  if (k >= kNameCol && k < kFixCol) return {column::kName[k - kNameCol], OFTString, OFSTNone};
  switch (k) {
    case kRecordCol:
      return {column::kRecord, OFTInteger, OFSTNone};
    case kTimeCol:
      return {column::kTime, OFTDateTime, OFSTNone};
    case kFixCol:
      return {column::kFix, OFTInteger, OFSTBoolean};
    case kDiffCol:
      return {column::kDiff, OFTInteger, OFSTBoolean};
    case kFreshCol:
      return {column::kFresh, OFTInteger, OFSTBoolean};
    case kInputCol:
      return {column::kInput, OFTInteger, OFSTNone};
    case kTagsCol:
      return {column::kTags, OFTString, OFSTNone};
    case kSurveyCol:
      return {kSurvey, OFTString, OFSTNone};
    default:
      return {kSurveyStart, OFTDateTime, OFSTNone};
  }
}

enum TagColumn { kTagSurveyCol, kTagRecordCol, kTagTextCol, kTagColumns };

Column TagsColumnAt(int k) {
  constexpr Column kColumns[kTagColumns] = {
      {kSurvey, OFTString, OFSTNone}, {kTagRecord, OFTInteger, OFSTNone}, {kTagText, OFTString, OFSTNone}};
  return kColumns[k];
}

// GDAL's complaints are kept for the caller's message, never printed.
class QuietGdal {
 public:
  QuietGdal() {
    static std::once_flag registered;
    std::call_once(registered, [] { GDALAllRegister(); });
    CPLPushErrorHandler(CPLQuietErrorHandler);
    CPLErrorReset();
  }
  ~QuietGdal() { CPLPopErrorHandler(); }
  QuietGdal(const QuietGdal&) = delete;
  QuietGdal& operator=(const QuietGdal&) = delete;
};

std::string Failure(const std::string& what) {
  const char* why = CPLGetLastErrorMsg();
  return why && why[0] ? what + ": " + why : what;
}

// A new file needs neither a journal nor a flush of each transaction: it is made under a
// temporary name and flushed whole before it takes the archive's. Nor need GDAL check the
// file's and layers' fixed options against its lists (parsing the driver's whole list of
// options costs as much as writing a thousand rows). These options hold on this thread
// while the file is made.
class NewFileOptions {
 public:
  NewFileOptions() {
    CPLSetThreadLocalConfigOption("OGR_SQLITE_JOURNAL", "OFF");
    CPLSetThreadLocalConfigOption("OGR_SQLITE_SYNCHRONOUS", "OFF");
    CPLSetThreadLocalConfigOption("GDAL_VALIDATE_CREATION_OPTIONS", "NO");
  }
  ~NewFileOptions() {
    CPLSetThreadLocalConfigOption("OGR_SQLITE_JOURNAL", nullptr);
    CPLSetThreadLocalConfigOption("OGR_SQLITE_SYNCHRONOUS", nullptr);
    CPLSetThreadLocalConfigOption("GDAL_VALIDATE_CREATION_OPTIONS", nullptr);
  }
  NewFileOptions(const NewFileOptions&) = delete;
  NewFileOptions& operator=(const NewFileOptions&) = delete;
};

class Dataset {
 public:
  explicit Dataset(GDALDatasetH handle) : handle_(handle) {}
  ~Dataset() { Close(); }
  Dataset(const Dataset&) = delete;
  Dataset& operator=(const Dataset&) = delete;
  GDALDatasetH get() const { return handle_; }
  // Closing writes what GDAL still holds (the spatial index of a new layer); false when that fails.
  bool Close() {
    if (!handle_) return true;
    CPLErrorReset();
    GDALClose(handle_);
    handle_ = nullptr;
    return CPLGetLastErrorType() < CE_Failure;
  }

 private:
  GDALDatasetH handle_;
};

class Feature {
 public:
  explicit Feature(OGRLayerH layer) : handle_(OGR_F_Create(OGR_L_GetLayerDefn(layer))) {
    OGR_F_SetGeometryDirectly(handle_, OGR_G_CreateGeometry(wkbPoint));
  }
  ~Feature() { OGR_F_Destroy(handle_); }
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;
  OGRFeatureH get() const { return handle_; }
  void Place(const RecordStore& records, int i) {
    OGR_G_SetPoint_2D(OGR_F_GetGeometryRef(handle_), 0, records.longitude[i] / 3.6e6,
                      records.latitude[i] / 3.6e6);
  }

 private:
  OGRFeatureH handle_;
};

// A time column: UTC, NULL for a time of 0 (none).
void SetTime(OGRFeatureH feature, int field, uint32_t seconds) {
  if (seconds == 0) {
    OGR_F_SetFieldNull(feature, field);
    return;
  }
  const time_t t = seconds;
  tm utc{};
  gmtime_r(&t, &utc);
  OGR_F_SetFieldDateTimeEx(feature, field, utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                           utc.tm_min, static_cast<float>(utc.tm_sec), kUtcFlag);
}

// The double nearest the shortest decimal of the single-precision value: QGIS shows
// "-19.65", not "-19.649999618530273", and the value reads back as the same float.
double ShortestDouble(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

// What each channel's 256 possible readings read as, worked out once for all the rows;
// NaN for none.
struct ChannelValues {
  explicit ChannelValues(std::span<const CalTable, kCalChannels> cal) {
    for (int c = 0; c < kChannels; ++c) {
      for (int raw = 0; raw < kCalLookupSize; ++raw) {
        const float value = cal[c].lookup[raw];
        of[c][raw] = std::isfinite(value) ? ShortestDouble(value) : std::nan("");
      }
    }
  }
  double of[kChannels][kCalLookupSize];
};

// The layers' column indexes, looked up by name so that an archive whose columns were
// reordered by another tool is still written right.
struct Layers {
  OGRLayerH records = nullptr;
  OGRLayerH tags = nullptr;
  int recordField[kRecordColumns];
  int tagField[kTagColumns];
};

bool AddColumn(OGRLayerH layer, const Column& column) {
  OGRFieldDefnH field = OGR_Fld_Create(column.name, column.type);
  OGR_Fld_SetSubType(field, column.subtype);
  const bool made = OGR_L_CreateField(layer, field, TRUE) == OGRERR_NONE;
  OGR_Fld_Destroy(field);
  return made;
}

bool FindFields(OGRLayerH layer, Column (*columnAt)(int), int count, int* field, std::string& error) {
  OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
  for (int k = 0; k < count; ++k) {
    field[k] = OGR_FD_GetFieldIndex(definition, columnAt(k).name);
    if (field[k] < 0) {
      error = std::string("the layer '") + OGR_L_GetName(layer) + "' has no column '" + columnAt(k).name + "'";
      return false;
    }
  }
  return true;
}

OGRLayerH CreateLayer(GDALDatasetH ds, const char* name, Column (*columnAt)(int), int count,
                      std::string& error) {
  OGRSpatialReferenceH wgs84 = OSRNewSpatialReference(nullptr);
  OSRImportFromEPSG(wgs84, 4326);
  const char* options[] = {"GEOMETRY_NAME=geom", "FID=fid", "SPATIAL_INDEX=YES", nullptr};
  OGRLayerH layer = GDALDatasetCreateLayer(ds, name, wgs84, wkbPoint, const_cast<char**>(options));
  OSRRelease(wgs84);
  for (int k = 0; layer && k < count; ++k) {
    if (!AddColumn(layer, columnAt(k))) layer = nullptr;
  }
  if (!layer) error = Failure(std::string("cannot make the layer '") + name + "'");
  return layer;
}

bool Execute(GDALDatasetH ds, const std::string& sql) {
  CPLErrorReset();
  OGRLayerH result = GDALDatasetExecuteSQL(ds, sql.c_str(), nullptr, nullptr);
  if (result) GDALDatasetReleaseResultSet(ds, result);
  return CPLGetLastErrorType() < CE_Failure;
}

// QGIS's own table of layer styles, as QGIS makes it.
OGRLayerH CreateStylesTable(GDALDatasetH ds) {
  const Column columns[] = {{"f_table_catalog", OFTString, OFSTNone},
                                {"f_table_schema", OFTString, OFSTNone},
                                {"f_table_name", OFTString, OFSTNone},
                                {"f_geometry_column", OFTString, OFSTNone},
                                {"styleName", OFTString, OFSTNone},
                                {"styleQML", OFTString, OFSTNone},
                                {"styleSLD", OFTString, OFSTNone},
                                {"useAsDefault", OFTInteger, OFSTBoolean},
                                {"description", OFTString, OFSTNone},
                                {"owner", OFTString, OFSTNone},
                                {"ui", OFTString, OFSTNone},
                                {"update_time", OFTDateTime, OFSTNone}};
  OGRLayerH styles = GDALDatasetCreateLayer(ds, kStylesTable, nullptr, wkbNone, nullptr);
  for (const Column& column : columns) {
    if (styles && !AddColumn(styles, column)) styles = nullptr;
  }
  return styles;
}

// The layer's default style: what QGIS applies when it opens the layer. QGIS finds it by an
// empty catalog and schema, as it writes them itself; a NULL there is a style it never finds,
// and then it gives the tags the records' style file beside the archive.
bool StoreStyle(OGRLayerH styles, const char* layer, const std::string& qml) {
  OGRFeatureH style = OGR_F_Create(OGR_L_GetLayerDefn(styles));
  OGR_F_SetFieldString(style, OGR_F_GetFieldIndex(style, "f_table_catalog"), "");
  OGR_F_SetFieldString(style, OGR_F_GetFieldIndex(style, "f_table_schema"), "");
  OGR_F_SetFieldString(style, OGR_F_GetFieldIndex(style, "f_table_name"), layer);
  OGR_F_SetFieldString(style, OGR_F_GetFieldIndex(style, "f_geometry_column"), "geom");
  OGR_F_SetFieldString(style, OGR_F_GetFieldIndex(style, "styleName"), layer);
  OGR_F_SetFieldString(style, OGR_F_GetFieldIndex(style, "styleQML"), qml.c_str());
  OGR_F_SetFieldInteger(style, OGR_F_GetFieldIndex(style, "useAsDefault"), 1);
  const bool stored = OGR_L_CreateFeature(styles, style) == OGRERR_NONE;
  OGR_F_Destroy(style);
  return stored;
}

// Both layers' styles; an archive that has a table of styles already keeps it as it is.
bool StoreStyles(GDALDatasetH ds, const ArchiveInput& input, std::string& error) {
  if (GDALDatasetGetLayerByName(ds, kStylesTable)) return true;
  OGRLayerH styles = CreateStylesTable(ds);
  if (styles && StoreStyle(styles, kRecordsLayer, input.recordStyle) &&
      StoreStyle(styles, kTagsLayer, input.tagStyle))
    return true;
  error = Failure("cannot store the layer styles");
  return false;
}

// The two layers of an archive, made when the file has none.
bool PrepareLayers(GDALDatasetH ds, Layers& layers, std::string& error) {
  layers.records = GDALDatasetGetLayerByName(ds, kRecordsLayer);
  layers.tags = GDALDatasetGetLayerByName(ds, kTagsLayer);
  if (!layers.records && !layers.tags) {
    layers.records = CreateLayer(ds, kRecordsLayer, RecordsColumnAt, kRecordColumns, error);
    if (!layers.records) return false;
    layers.tags = CreateLayer(ds, kTagsLayer, TagsColumnAt, kTagColumns, error);
    if (!layers.tags) return false;
  }
  if (!layers.records || !layers.tags) {
    error = std::string("the file has no layer '") + (layers.records ? kTagsLayer : kRecordsLayer) + "'";
    return false;
  }
  return FindFields(layers.records, RecordsColumnAt, kRecordColumns, layers.recordField, error) &&
         FindFields(layers.tags, TagsColumnAt, kTagColumns, layers.tagField, error);
}

bool WriteRecords(const Layers& layers, const ArchiveInput& input, const std::string& id) {
  const RecordStore& records = input.survey.records;
  const ExportSource& source = input.source;
  const int* f = layers.recordField;
  const ChannelValues values(input.cal);
  Feature feature(layers.records);
  OGRFeatureH h = feature.get();
  // What every record of the survey shares is set once; OGR keeps it between features.
  for (int c = 0; c < kChannels; ++c) OGR_F_SetFieldString(h, f[kNameCol + c], source.channelName[c].c_str());
  OGR_F_SetFieldString(h, f[kSurveyCol], id.c_str());
  SetTime(h, f[kSurveyStartCol], input.survey.header.startTime);
  TagWalk tagWalk(input.survey, source);
  std::string tags;
  for (int i : source.records) {
    OGR_F_SetFID(h, OGRNullFID);
    feature.Place(records, i);
    OGR_F_SetFieldInteger(h, f[kRecordCol], i + 1);
    SetTime(h, f[kTimeCol], records.time[i]);
    for (int c = 0; c < kChannels; ++c) {
      const uint8_t raw = records.reading[c][i];
      OGR_F_SetFieldInteger(h, f[kRawCol + c], raw);
      const double value = values.of[c][raw];
      if (std::isfinite(value)) {
        OGR_F_SetFieldDouble(h, f[kValueCol + c], value);
      } else {
        OGR_F_SetFieldNull(h, f[kValueCol + c]);
      }
    }
    const uint8_t flags = records.flags[i];
    OGR_F_SetFieldInteger(h, f[kFixCol], (flags & REC_GPS_FIX) != 0);
    OGR_F_SetFieldInteger(h, f[kDiffCol], (flags & REC_GPS_DIFF) != 0);
    OGR_F_SetFieldInteger(h, f[kFreshCol], (flags & REC_DATA_FRESH) != 0);
    if (flags & REC_INPUT_NUMBER) {
      OGR_F_SetFieldInteger(h, f[kInputCol], records.inputNumber[i]);
    } else {
      OGR_F_SetFieldNull(h, f[kInputCol]);
    }
    tags.clear();
    for (int p : tagWalk.TagsOf(i)) {
      if (!tags.empty()) tags += "; ";
      tags += source.tagText[p];
    }
    OGR_F_SetFieldString(h, f[kTagsCol], tags.c_str());
    if (OGR_L_CreateFeature(layers.records, h) != OGRERR_NONE) return false;
  }
  return true;
}

bool WriteTags(const Layers& layers, const ArchiveInput& input, const std::string& id) {
  const int* f = layers.tagField;
  Feature feature(layers.tags);
  OGRFeatureH h = feature.get();
  OGR_F_SetFieldString(h, f[kTagSurveyCol], id.c_str());
  for (int p : input.source.tagOrder) {
    const int record = input.survey.tags.recordIndex[p];
    OGR_F_SetFID(h, OGRNullFID);
    feature.Place(input.survey.records, record);
    OGR_F_SetFieldInteger(h, f[kTagRecordCol], record + 1);
    OGR_F_SetFieldString(h, f[kTagTextCol], input.source.tagText[p].c_str());
    if (OGR_L_CreateFeature(layers.tags, h) != OGRERR_NONE) return false;
  }
  return true;
}

bool Holds(OGRLayerH records, const std::string& id) {
  // The id is hexadecimal digits: nothing in it needs quoting.
  OGR_L_SetAttributeFilter(records, (std::string(kSurvey) + " = '" + id + "'").c_str());
  OGR_L_ResetReading(records);
  OGRFeatureH found = OGR_L_GetNextFeature(records);
  const bool held = found != nullptr;
  if (found) OGR_F_Destroy(found);
  OGR_L_SetAttributeFilter(records, nullptr);
  return held;
}

// The survey's records and tags in one transaction: all of them or, after a failure, none.
bool AddSurvey(GDALDatasetH ds, const Layers& layers, const ArchiveInput& input, const std::string& id,
               std::string& error) {
  if (GDALDatasetStartTransaction(ds, FALSE) != OGRERR_NONE) {
    error = Failure("cannot start a transaction");
    return false;
  }
  if (WriteRecords(layers, input, id) && WriteTags(layers, input, id) &&
      GDALDatasetCommitTransaction(ds) == OGRERR_NONE)
    return true;
  error = Failure("cannot write the survey");
  GDALDatasetRollbackTransaction(ds);
  return false;
}

// An index on the survey column, so that a survey is found again fast in a large archive,
// and the layers' styles, where the archive lacks them. A new file gets them after its
// survey: made before the first rows, the index would make GDAL build the spatial index a
// row at a time instead of at once.
bool FinishLayers(GDALDatasetH ds, const ArchiveInput& input, std::string& error) {
  if (!Execute(ds, "CREATE INDEX IF NOT EXISTS records_survey ON records(survey)")) {
    error = Failure("cannot index the surveys");
    return false;
  }
  return StoreStyles(ds, input, error);
}

GDALDatasetH CreateGeoPackage(const std::string& path) {
  GDALDriverH driver = GDALGetDriverByName("GPKG");
  return driver ? GDALCreate(driver, path.c_str(), 0, 0, 0, GDT_Unknown, nullptr) : nullptr;
}

bool Flush(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = fsync(fd) == 0;
  close(fd);
  return flushed;
}

}  // namespace

bool WriteGeoPackage(const std::string& path, const ArchiveInput& input, std::string& error) {
  QuietGdal quiet;
  const std::string temp = path + ".tmp-" + std::to_string(getpid());
  std::remove(temp.c_str());
  bool written = false;
  {
    NewFileOptions options;
    Dataset ds(CreateGeoPackage(temp));
    Layers layers;
    if (!ds.get()) {
      error = Failure("cannot make the file");
    } else if (PrepareLayers(ds.get(), layers, error)) {
      written = AddSurvey(ds.get(), layers, input, SurveyId(input.survey.records), error) &&
                FinishLayers(ds.get(), input, error);
    }
    if (written && !ds.Close()) {
      error = Failure("cannot finish the file");
      written = false;
    }
  }
  if (written && (!Flush(temp) || std::rename(temp.c_str(), path.c_str()) != 0)) {
    error = "cannot put the file in place";
    written = false;
  }
  if (!written) {
    std::remove(temp.c_str());
    return false;
  }
  SyncFolder(path);
  return true;
}

ArchiveAdd AddToArchive(const std::string& path, const ArchiveInput& input, std::string& error) {
  QuietGdal quiet;
  const char* const drivers[] = {"GPKG", nullptr};
  Dataset ds(access(path.c_str(), F_OK) == 0
                 ? GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, drivers, nullptr, nullptr)
                 : CreateGeoPackage(path));
  if (!ds.get()) {
    error = Failure("cannot open it as a GeoPackage");
    return ArchiveAdd::Failed;
  }
  // The index and the styles first, so that a failure adds nothing; once the survey's
  // transaction is committed it is in the archive, whatever closing it says.
  Layers layers;
  if (!PrepareLayers(ds.get(), layers, error) || !FinishLayers(ds.get(), input, error))
    return ArchiveAdd::Failed;
  const std::string id = SurveyId(input.survey.records);
  if (Holds(layers.records, id)) return ArchiveAdd::AlreadyHeld;
  return AddSurvey(ds.get(), layers, input, id, error) ? ArchiveAdd::Added : ArchiveAdd::Failed;
}

}  // namespace orvane
