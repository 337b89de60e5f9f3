#pragma once

#include <cstdint>
#include <functional>

#include "core/docops/record_editor.h"
#include "core/ui/document_observer.h"

namespace brg::app {

// The record dialogs of each kind, registered as they are written. The
// list views ask has_editor() before they offer Edit item and Add, so a
// kind without a dialog is never offered as if it could be edited.
class EditorRegistry : public RecordEditor {
 public:
  template <class Record>
  using Runner = std::function<void(TAreaDocument&, Record&, long)>;

  void set_mobile_editor(Runner<TMobile> run) { mobile_ = std::move(run); }
  void set_object_editor(Runner<TObject> run) { object_ = std::move(run); }
  void set_room_editor(Runner<TRoom> run) { room_ = std::move(run); }
  void set_help_editor(Runner<THelpData> run) { help_ = std::move(run); }
  void set_shop_editor(Runner<TShopData> run) { shop_ = std::move(run); }
  void set_mob_reset_editor(Runner<TMobReset> run) { mob_reset_ = std::move(run); }
  // The OLC form's program records, by vnum; `is_new` for one not stored yet.
  using ProgramRunner = std::function<void(TAreaDocument&, int32_t vnum, bool is_new)>;
  void set_program_editor(ProgramRunner run) { program_ = std::move(run); }
  void edit_program(TAreaDocument& doc, int32_t vnum, bool is_new) const {
    if (program_) program_(doc, vnum, is_new);
  }

  // Whether Edit item and Add do something for a collection. Single resets
  // have no dialog by design: their Edit answers with a message.
  bool has_editor(int collection) const;

  void edit_mobile(TAreaDocument& doc, TMobile& mobile, long position) override;
  void edit_object(TAreaDocument& doc, TObject& object, long position) override;
  void edit_room(TAreaDocument& doc, TRoom& room, long position) override;
  void edit_help(TAreaDocument& doc, THelpData& help, long position) override;
  void edit_shop(TAreaDocument& doc, TShopData& shop, long position) override;
  void edit_mob_reset(TAreaDocument& doc, TMobReset& mob_reset, long position) override;

 private:
  Runner<TMobile> mobile_;
  Runner<TObject> object_;
  Runner<TRoom> room_;
  Runner<THelpData> help_;
  Runner<TShopData> shop_;
  Runner<TMobReset> mob_reset_;
  ProgramRunner program_;
};

}  // namespace brg::app
