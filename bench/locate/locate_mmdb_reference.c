/* Reference for run-locate.sh: reads addresses one per line from standard input and prints
 * "address<TAB>code<TAB>" per line from the data set's binary edition, opened once. */
#include <maxminddb.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    MMDB_s mmdb;
    if (argc != 2 || MMDB_open(argv[1], MMDB_MODE_MMAP, &mmdb) != MMDB_SUCCESS) {
        fprintf(stderr, "usage: locate_mmdb_reference FILE.mmdb < addresses\n");
        return 2;
    }
    static char out[1 << 16];
    setvbuf(stdout, out, _IOFBF, sizeof out);
    char line[256];
    int all = 1;
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\r\n")] = '\0';
        int gaiError = 0, mmdbError = 0;
        MMDB_lookup_result_s r = MMDB_lookup_string(&mmdb, line, &gaiError, &mmdbError);
        MMDB_entry_data_s data;
        if (gaiError == 0 && mmdbError == MMDB_SUCCESS && r.found_entry
            && MMDB_get_value(&r.entry, &data, "country_code", NULL) == MMDB_SUCCESS && data.has_data) {
            printf("%s\t%.*s\n", line, (int)data.data_size, data.utf8_string);
        } else {
            printf("%s\t\n", line);
            all = 0;
        }
    }
    MMDB_close(&mmdb);
    return all ? 0 : 1;
}
