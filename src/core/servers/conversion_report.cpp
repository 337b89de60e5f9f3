/*
 * Turns a ConversionReport into the plain-text summary shown for a conversion, and answers whether
 * any finding stops the server. The text names the server, counts changes, findings and left-out
 * files, then lists changes and findings grouped by finding class, then the left-out files, the
 * string space estimate and a closing verdict. The three lookup functions give each FindingClass
 * its heading and short code, and each ServerTakes its bracketed note.
 */
#include "core/model/text_util.h"
#include "core/servers/conversion_check.h"
#include "core/servers/server_profile.h"

namespace brg {

const char* finding_class_title(FindingClass kind) {
  switch (kind) {
    case FindingClass::Section: return "Sections the server refuses";
    case FindingClass::Special: return "Special procedures the server lacks";
    case FindingClass::Spell: return "Spells under another slot number or missing";
    case FindingClass::MobProg: return "MOBprograms the server cannot read";
    case FindingClass::Race: return "Races the server lacks";
    case FindingClass::FlagWidth: return "Flag bits beyond the server's field width";
    case FindingClass::ValueWord: return "Values read as words or numbers";
    case FindingClass::StringSpace: return "String space";
    case FindingClass::Header: return "Header keys the header cannot hold";
    case FindingClass::ResetOrder: return "Resets in an order the server refuses";
  }
  // Reached only for a value outside the listed enumerators; the empty string keeps the caller's
  // format call valid.
  return "";
}

const char* finding_class_code(FindingClass kind) {
  switch (kind) {
    case FindingClass::Section: return "section";
    case FindingClass::Special: return "special";
    case FindingClass::Spell: return "spell";
    case FindingClass::MobProg: return "mobprog";
    case FindingClass::Race: return "race";
    case FindingClass::FlagWidth: return "flag-width";
    case FindingClass::ValueWord: return "value-word";
    case FindingClass::StringSpace: return "string-space";
    case FindingClass::Header: return "header";
    case FindingClass::ResetOrder: return "reset-order";
  }
  return "";
}

const char* server_takes_text(ServerTakes takes) {
  switch (takes) {
    case ServerTakes::Refused: return "refused at boot";
    case ServerTakes::Aborts: return "aborts the server";
    case ServerTakes::Logged: return "logged and changed";
    case ServerTakes::Silent: return "silently changed";
    case ServerTakes::Dropped: return "dropped";
  }
  return "";
}

// True as soon as one finding's outcome counts as stopping under brg::stops_server; changes are
// not looked at, and an empty findings list gives false.
bool ConversionReport::stops_server() const {
  for (const ConversionFinding& f : findings)
    if (brg::stops_server(f.takes)) return true;
  return false;
}

std::string conversion_report_text(const ConversionReport& report) {
  // For an unknown server name the raw name is printed in both places.
  const ServerProfile* server = find_server_profile(report.server);
  std::string out = format("Conversion for %s (%s), written as %s\n",
                           server ? server->display_name.c_str() : report.server.c_str(), report.server.c_str(),
                           report.dialect.c_str());
  out += format("%zu change(s), %zu finding(s), %zu file(s) left out\n", report.changes.size(),
                report.findings.size(), report.left_out.size());
  // Prints one list under a heading, with classes in the order of their FindingClass values and
  // each class as a count line followed by its entries; an empty list prints nothing, not even the
  // heading. With two spell findings the class line ends in "(2)" and two entry lines follow.
  auto group = [&](const std::vector<ConversionFinding>& list, const char* heading, bool with_takes) {
    if (list.empty()) return;
    out += format("\n%s\n", heading);
    for (int k = 0; k < kFindingClassCount; ++k) {
      const FindingClass kind = FindingClass(k);
      size_t count = 0;
      for (const ConversionFinding& f : list) count += f.kind == kind;
      if (!count) continue;
      out += format("  %s (%zu)\n", finding_class_title(kind), count);
      for (const ConversionFinding& f : list) {
        if (f.kind != kind) continue;
        out += format("    %s: %s: %s", f.file.c_str(), f.record.c_str(), f.message.c_str());
        if (with_takes) out += format(" [%s]", server_takes_text(f.takes));
        out += '\n';
      }
    }
  };
  group(report.changes, "Changed", false);
  // Findings carry the server's outcome in brackets and changes do not; after adaptation, what
  // remains are findings the server still meets.
  group(report.findings, report.adapted ? "Still met by the server" : "Findings", true);
  if (!report.left_out.empty()) {
    out += "\nLeft out of the area list\n";
    for (const auto& [file, why] : report.left_out) out += format("  %s: %s\n", file.c_str(), why.c_str());
  }
  out += format("\nString space: about %lld of %lld bytes%s\n", (long long)report.string_space.used,
                (long long)report.string_space.limit, report.string_space.exceeded() ? " (exceeded)" : "");
  // The verdict comes from stops_server() alone; the string space figures above do not enter it.
  out += report.stops_server() ? "The server stops at boot with this world.\n"
                               : "By the known facts, the server boots this world.\n";
  return out;
}

}  // namespace brg
