/*
 * Builds the text and the reset behind the Container dialog. container_contents scans the
 * document's resets for 'P' commands whose argument3 is the container vnum and turns each one into
 * a line. container_reset builds one such reset. add_to_container stores that reset inside an edit
 * step and returns the line it adds to the list.
 */
#include "app/dialogs/container_dialog_model.h"

#include "core/docops/edit_step.h"
#include "core/docops/reset_maintenance.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::app {
namespace {

// Prefers the object's own description. A vnum that is not in the area falls back to "#vnum", so
// 3005 gives "#3005".
std::string content_line(const TAreaDocument& doc, int object_vnum) {
  if (const TObject* object = doc.find_object(object_vnum)) return object->describe();
  return format("#%d", object_vnum);
}

}  // namespace

// Works in reset order, so an object put in twice appears twice. The container vnum is cut to
// int16_t before comparing.
std::vector<std::string> container_contents(const TAreaDocument& doc, int container_vnum) {
  std::vector<std::string> lines;
  for (const TReset& reset : doc.resets)
    if (reset.command == 'P' && reset.argument3 == int16_t(container_vnum))
      lines.push_back(content_line(doc, reset.argument1));
  return lines;
}

TReset container_reset(const TAreaDocument& doc, int object_vnum, const TObject& container) {
  TReset put(const_cast<TAreaDocument*>(&doc), 'P');
  put.argument1 = cut16(object_vnum);
  put.argument2 = 100;
  put.argument3 = container.vnum;
  const TObject* object = doc.find_object(object_vnum);
  // When the object is not found, the short description is empty and the comment starts " to
  // container bag".
  put.comment = area_text((object ? object->short_descr.str() : std::string()) + " to container " + container.name, true);
  return put;
}

std::string add_to_container(TAreaDocument& doc, int object_vnum, const TObject& container) {
  // The step lives until the return, so the stored reset falls inside it.
  EditStep step(doc, "Add Item");
  store_reset(doc, container_reset(doc, object_vnum, container), -1);
  return content_line(doc, object_vnum);
}

}  // namespace brg::app
