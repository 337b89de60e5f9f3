#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/io/read/area_loader.h"
#include "core/model/area_document.h"
#include "support/temp_dir.h"
#include "support/test_app.h"

namespace brg {

// Headers that satisfy the #ROOMS and #RESETS readers.
inline const std::string kMercHeader = "#AREA\t{ 1 10} Test  Test Area~\n\n";
inline const std::string kRom24Header = "#AREA\ntest.are~\nTest~\n{ 1 10} Test  Test Area~\n100 199\n\n";

// An area text opened in one dialect through the document's open operation,
// with a scripted user (No to every question unless told otherwise).
struct ReadFixture {
  TestApp app;
  TempDir files;
  std::unique_ptr<TAreaDocument> doc;
  bool opened = false;

  explicit ReadFixture(AreaFormat format = AreaFormat::Merc2, bool mobprogs = true)
      : app(format, mobprogs), doc(app.new_document()) {}

  // Writes the text as `name` in a fresh folder and opens it.
  bool open(const std::string& text, const std::string& name = "test.are") {
    opened = doc->Open(files.write(name, text));
    return opened;
  }

  // Reads the text straight from memory, as if from a file in files.
  bool load(std::string text) {
    TextStream in(std::move(text));
    opened = load_area(*doc, in, files.path());
    return opened;
  }

  const std::string& report() const { return doc->load_report; }
  // One field of the report ("Section", "Last Success", "Operation", "Line"),
  // or the problem for "Bug".
  std::string field(const std::string& label) const {
    const std::string& r = report();
    std::string key = (label == "Bug" ? " Bug: " : label + ": ");
    size_t at = r.find(key);
    if (at == std::string::npos) return "<no " + label + ">";
    at += key.size();
    size_t end = r.find("\r\n", at);
    return r.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  std::string problem() const { return field("Bug"); }
  std::string operation() const { return field("Operation"); }
  int line() const { return std::stoi(field("Line")); }

  std::vector<std::string> questions() const { return app.ui.questions(); }
  std::vector<std::string> messages() const { return app.ui.messages(); }
};

}  // namespace brg
