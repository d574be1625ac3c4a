/*
 * Builds the map from each WindowTask to the function that carries it out on one frame.
 * Arrangement tasks pass the frame's MDI area to the window_arrangement functions, and Show tasks
 * go to the frame's ShowCommand. Most dialog tasks come from Modal, which builds the box over the
 * frame and runs it modally. Manual reading and Add Text Tag are the exceptions: the first stores
 * a record only when its box is accepted, and the second goes through AddEditTagTextBox::Run. Each
 * opener keeps the frame pointer it was built with and works on that frame whenever it is called.
 */
#include "ui/app/window_tasks.h"

#include <QDialog>

#include "app/recording_engine.h"
#include "ui/app/display_box.h"
#include "ui/app/frame_window.h"
#include "ui/app/man_rec_box.h"
#include "ui/app/pref_box.h"
#include "ui/app/rec_settings_box.h"
#include "ui/app/window_arrangement.h"
#include "ui/controller/ar3000a_box.h"
#include "ui/controller/gps_box.h"
#include "ui/controller/gps_diff_box.h"
#include "ui/controller/ports_box.h"
#include "ui/controller/vsx_box.h"
#include "ui/exports/export_box.h"
#include "ui/exports/push_box.h"
#include "ui/files/calibration_box.h"
#include "ui/files/make_file_box.h"
#include "ui/print/print_commands.h"
#include "ui/views/add_edit_tag_text_box.h"

namespace orvane::ui {
namespace {

// Makes an opener that builds a Box on the stack with the frame as parent and runs its exec loop.
// The value exec returns is dropped, and the box is destroyed when the opener returns.
template <typename Box>
WindowTaskOpener Modal(FrameWindow* frame) {
  return [frame] { Box(frame).exec(); };
}

}  // namespace

// Builds the map afresh on each call. The std::map initializer-list constructor does not overwrite
// existing keys, so a task listed twice would keep only its first opener. A task left out has no
// entry at all.
WindowTaskOpeners FrameWindowTasks(FrameWindow* frame) {
  return {
      // Posted, so the menu has closed before the exit sequence runs.
      {WindowTask::Exit,
       [frame] { QMetaObject::invokeMethod(frame, &QWidget::close, Qt::QueuedConnection); }},
      {WindowTask::Cascade, [frame] { Cascade(frame->MdiArea()); }},
      {WindowTask::TileHorizontal, [frame] { TileInRows(frame->MdiArea()); }},
      {WindowTask::TileVertical, [frame] { TileInColumns(frame->MdiArea()); }},
      {WindowTask::ArrangeIcons, [frame] { ArrangeIcons(frame->MdiArea()); }},
      {WindowTask::ShowListing, [frame] { frame->ShowCommand(View::Listing); }},
      {WindowTask::ShowPlot, [frame] { frame->ShowCommand(View::Plot); }},
      {WindowTask::ShowChart, [frame] { frame->ShowCommand(View::Chart); }},
      {WindowTask::ShowTags, [frame] { frame->ShowCommand(View::Tags); }},
      {WindowTask::PreferencesBox, Modal<PrefBox>(frame)},
      {WindowTask::MakeFileBox, Modal<MakeFileBox>(frame)},
      {WindowTask::ExportBox, Modal<ExportBox>(frame)},
      {WindowTask::PushBox, Modal<PushBox>(frame)},
      {WindowTask::PrintListing, [frame] { PrintListingCommand(frame); }},
      {WindowTask::PrintPlot, [frame] { PrintPlotCommand(frame); }},
      {WindowTask::ManualReadingBox,
       [frame] {
         // The temporary box is destroyed once the condition has been evaluated, before
         // StoreRecord runs. A manual reading is stored only on Accepted; Cancel or closing the
         // box stores nothing.
         if (ManRecBox(frame).exec() == QDialog::Accepted) StoreRecord(RecordSource::Manual);
       }},
      {WindowTask::AddTextTagBox, [frame] { AddEditTagTextBox::Run(kNewTag, frame); }},
      {WindowTask::RecordSettingsBox, Modal<RecSettingsBox>(frame)},
      {WindowTask::CalibrationEditor, Modal<CalibrationBox>(frame)},
      {WindowTask::DisplayBox, Modal<DisplayBox>(frame)},
      {WindowTask::PortsBox, Modal<PortsBox>(frame)},
      {WindowTask::GpsBox, Modal<GpsBox>(frame)},
      {WindowTask::GpsDiffBox, Modal<GpsDiffBox>(frame)},
      {WindowTask::Ar3000aBox, Modal<Ar3000aBox>(frame)},
      {WindowTask::VsxBox, Modal<VsxBox>(frame)},
  };
}

}  // namespace orvane::ui
