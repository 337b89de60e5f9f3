/*
 * Bundles a TestApp, a document created from it and the string its writers fill. ctx() builds a
 * WriteContext over the document and out from the app's settings and ui, so every write in a test
 * lands in out and every message in app.ui. The add helpers append a new record owned by the list
 * and return it for filling in. app is declared before doc so it exists when doc is created from
 * it.
 */
#pragma once

#include <memory>
#include <string>

#include "core/io/write/record_writers.h"
#include "core/io/write/section_writers.h"
#include "support/test_app.h"

namespace brg {

// A document of one dialect and the text its writers produce.
struct WriteFixture {
  TestApp app;
  std::unique_ptr<TAreaDocument> doc;
  std::string out;

  explicit WriteFixture(AreaFormat format, bool mobprogs = true) : app(format, mobprogs), doc(app.new_document()) {}

  WriteContext ctx() {
    return WriteContext{*doc,
                        out,
                        app.settings.file_format(),
                        app.settings.mobprogs_enabled(),
                        app.settings.library(),
                        app.ui};
  }

  template <class T>
  T& add(RecordList<T>& list) {
    return list.append(std::make_unique<T>(doc.get()));
  }
  // The vnum is set before append, so the list receives a fully numbered record.
  template <class T>
  T& add(VnumRecordList<T>& list, int16_t vnum) {
    auto record = std::make_unique<T>(doc.get());
    record->vnum = vnum;
    return list.append(std::move(record));
  }
};

}  // namespace brg
