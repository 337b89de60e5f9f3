#pragma once

#include <map>
#include <memory>

#include "cli/cli_user.h"
#include "core/flagdb/type_library.h"
#include "core/model/app_services.h"
#include "core/settings/ini_file.h"

namespace brg::cli {

// The application a batch command runs in. It uses the user's flag
// database (brg.ini) when there is one, but never writes settings back:
// a script must not change the editor's configuration.
class CliApp : public AppServices {
 public:
  CliApp(BatchUser& user, AreaFormat format, bool mobprogs);

  AreaFormat file_format() const override { return format_; }
  bool mobprogs_enabled() const override { return mobprogs_; }
  TLibrary& library() override;
  UserInteraction& ui() override { return *user_; }
  Clipboard& clipboard() override { return clipboard_; }

  void set_file_format(AreaFormat format) { format_ = format; }

 private:
  BatchUser* user_;
  NoClipboard clipboard_;
  AreaFormat format_;
  bool mobprogs_;
  IniFile private_file_;
  std::map<AreaFormat, std::unique_ptr<TObjTypeLibrary>> libraries_;
};

}  // namespace brg::cli
