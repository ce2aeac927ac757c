# Run by cmake --install: writes the menu's entry with the whole path of the installed program, since a new
# ~/.local/bin, say, is on the desktop's PATH only from the next login on. Needs entrySource and entryDraft.
set(program "${CMAKE_INSTALL_PREFIX}/bin/playground-nine")
# Inside the quotes of an Exec line these four take a backslash, which the file's own escaping doubles.
foreach(character "\\" "\"" "`" "$")
  string(REPLACE "${character}" "\\\\${character}" program "${program}")
endforeach()
string(REPLACE "%" "%%" program "${program}")

file(READ "${entrySource}" entry)
string(REPLACE "Exec=playground-nine" "Exec=\"${program}\"" entry "${entry}")
file(WRITE "${entryDraft}" "${entry}")
file(INSTALL "${entryDraft}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
