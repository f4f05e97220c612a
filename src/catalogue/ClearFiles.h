#pragma once
// The fuzz build (KOR_FUZZ_PLAINTEXT_FILES) keeps the database files in clear, so that the fuzzer's
// mutations reach the loaders instead of failing the page authentication, unless a fuzz program
// asks for them encrypted as in the program. Never in the program.
#ifdef KOR_FUZZ_PLAINTEXT_FILES
// Whether the files TOVDatabase opens and creates from now on are in clear (the default).
void SetDatabaseFilesInClear(bool inClear);
#endif
