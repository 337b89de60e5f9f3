# Turns the server fact tables (TABLE_DIR/*.tsv) into a C++ source file
# (OUT) that holds each table's bytes, so the tables need not be found at
# run time. Run with cmake -P; the build reruns it when a table changes.
file(GLOB tables RELATIVE ${TABLE_DIR} ${TABLE_DIR}/*.tsv)
list(SORT tables)
set(body "// Made by cmake/embed_server_tables.cmake from data/servers; do not edit.\n")
string(APPEND body "#include \"core/servers/server_tables.h\"\n\nnamespace brg {\nnamespace {\n\n")
set(index "")
set(n 0)
foreach(table IN LISTS tables)
  file(READ ${TABLE_DIR}/${table} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Sixteen bytes a line keeps the generated file readable (CMake's regular
  # expressions have no counted repeats).
  string(REPEAT "0x..," 16 sixteen)
  string(REGEX REPLACE "(${sixteen})" "\\1\n" bytes "${bytes}")
  string(APPEND body "const unsigned char kTable${n}[] = {\n${bytes}0};\n\n")
  string(APPEND index "      {\"${table}\", std::string_view(reinterpret_cast<const char*>(kTable${n}), ${size})},\n")
  math(EXPR n "${n} + 1")
endforeach()
string(APPEND body "}  // namespace\n\nconst std::vector<ServerTableFile>& server_table_files() {\n")
string(APPEND body "  static const std::vector<ServerTableFile> files{\n${index}  };\n  return files;\n}\n\n}  // namespace brg\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
