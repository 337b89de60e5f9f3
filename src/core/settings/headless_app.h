#pragma once

#include <memory>
#include <string>

#include "core/flagdb/type_library.h"
#include "core/model/app_services.h"
#include "core/settings/ini_file.h"
#include "core/ui/silent_user.h"

namespace brg {

// An application without a desktop, for batch tools, benchmarks and the
// fuzzer. Its flag databases come from a brg.ini (the user's, or none: a
// path that does not exist gives the compiled-in defaults) and are never
// written back, so running it never changes anyone's settings.
class HeadlessApp : public AppServices {
 public:
  HeadlessApp(UserInteraction& user, AreaFormat format, std::string private_file_path, bool mobprogs = true);

  AreaFormat file_format() const override { return format_; }
  bool mobprogs_enabled() const override { return mobprogs_; }
  TLibrary& library() override;  // of the current format, made when first asked
  UserInteraction& ui() override { return *user_; }
  Clipboard& clipboard() override { return clipboard_; }

  void set_file_format(AreaFormat format) { format_ = format; }
  void set_mobprogs_enabled(bool on) { mobprogs_ = on; }
  std::string reading_server() const override { return reading_server_; }
  void set_reading_server(std::string server) { reading_server_ = std::move(server); }

 private:
  UserInteraction* user_;
  NoClipboard clipboard_;
  AreaFormat format_;
  bool mobprogs_;
  std::string reading_server_;
  IniFile private_file_;
  std::unique_ptr<TObjTypeLibrary> libraries_[kAreaFormatCount];
};

}  // namespace brg
