/* Loads libzubbidi.so the way callers in other languages do (dlopen, functions looked up by
 * name), opens one printer and runs every query on it, printing one line per function:
 *   <function> <value>          text, JSON or a number as the function gave it
 *   <function> bytes <hex>      a byte result
 * Usage: zubbidi-queries-through-dlopen <library> network|name <printer>
 * Exits 0 when every function was found and every query succeeded, 1 otherwise (the failure
 * is on stderr). Every result is released, so a leak checker sees any leak of the library. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "zubbidi.h"

typedef zubbidi_printer_tag* (*open_function)(const char*, zubbidi_error_tag*);
typedef void (*close_function)(zubbidi_printer_tag*);
typedef void (*free_string_function)(char*);
typedef void (*free_bytes_function)(uint8_t*);
typedef char* (*text_function)(zubbidi_printer_tag*, zubbidi_error_tag*);
typedef zubbidi_bytes_tag (*bytes_function)(zubbidi_printer_tag*, zubbidi_error_tag*);
typedef int32_t (*int_function)(zubbidi_printer_tag*, zubbidi_error_tag*);
typedef zubbidi_ipv4_address_tag (*ipv4_function)(zubbidi_printer_tag*, zubbidi_error_tag*);

enum result_kind { TEXT, BYTES, INT32 };

struct query {
  const char* name;
  enum result_kind kind;
};

static const struct query queries[] = {
    {"zubbidi_get_connection_interface", INT32},
    {"zubbidi_get_device_info", TEXT},
    {"zubbidi_fetch_printer_status", TEXT},
    {"zubbidi_fetch_firmware_version", TEXT},
    {"zubbidi_fetch_status", TEXT},
    {"zubbidi_fetch_serial_number", TEXT},
    {"zubbidi_fetch_identifiers", TEXT},
    {"zubbidi_fetch_ink_versions", TEXT},
    {"zubbidi_fetch_ink_versions_raw", BYTES},
    {"zubbidi_fetch_hostname", TEXT},
    {"zubbidi_fetch_local_time", TEXT},
    {"zubbidi_fetch_circulation_schedule", TEXT},
    {"zubbidi_fetch_ip_address_configuration", INT32},
    {"zubbidi_fetch_realtime_status", TEXT},
    {"zubbidi_fetch_realtime_status_raw", BYTES},
    {"zubbidi_fetch_realtime_status_ex", TEXT},
    {"zubbidi_fetch_realtime_status_ex_raw", BYTES},
    {"zubbidi_fetch_live_status", TEXT},
    {"zubbidi_fetch_live_status_raw", BYTES},
    {"zubbidi_fetch_realtime_status_vok8", TEXT},
    {"zubbidi_fetch_realtime_status_vok8_raw", BYTES},
    {"zubbidi_fetch_realtime_status_vok8sp", TEXT},
    {"zubbidi_fetch_realtime_status_vok8sp_raw", BYTES},
    {"zubbidi_fetch_realtime_status_vok8sp_enhance", TEXT},
    {"zubbidi_fetch_realtime_status_vok8sp_enhance_raw", BYTES},
    {"zubbidi_fetch_live_status_vok8", TEXT},
    {"zubbidi_fetch_live_status_vok8_raw", BYTES},
    {"zubbidi_fetch_live_status_vok8sp", TEXT},
    {"zubbidi_fetch_live_status_vok8sp_raw", BYTES},
};

static void* library;

/* A function pointer from the library; dlsym's object pointer is converted through memcpy,
 * which ISO C allows where a cast would not be. */
static int find(const char* name, void* function, size_t size) {
  void* symbol = dlsym(library, name);
  if (symbol == NULL) {
    fprintf(stderr, "missing function %s\n", name);
    return 0;
  }
  memcpy(function, &symbol, size);
  return 1;
}

static int report_failure(const char* name, const zubbidi_error_tag* error) {
  fprintf(stderr, "%s failed: %d %s\n", name, (int)error->code, error->message ? error->message : "");
  return 0;
}

static int run_query(const struct query* q, zubbidi_printer_tag* printer, free_string_function free_string,
                     free_bytes_function free_bytes) {
  zubbidi_error_tag error = {0, NULL};
  if (q->kind == TEXT) {
    text_function function;
    if (!find(q->name, &function, sizeof function)) return 0;
    char* text = function(printer, &error);
    if (text == NULL) return report_failure(q->name, &error);
    printf("%s %s\n", q->name, text);
    free_string(text);
  } else if (q->kind == BYTES) {
    bytes_function function;
    if (!find(q->name, &function, sizeof function)) return 0;
    zubbidi_bytes_tag bytes = function(printer, &error);
    if (bytes.data == NULL) return report_failure(q->name, &error);
    printf("%s bytes ", q->name);
    for (size_t i = 0; i < bytes.size; ++i) printf("%02x", bytes.data[i]);
    printf("\n");
    free_bytes(bytes.data);
  } else {
    int_function function;
    if (!find(q->name, &function, sizeof function)) return 0;
    int32_t value = function(printer, &error);
    if (error.code != 0) return report_failure(q->name, &error);
    printf("%s %d\n", q->name, (int)value);
  }
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 4 || (strcmp(argv[2], "network") != 0 && strcmp(argv[2], "name") != 0)) {
    fprintf(stderr, "usage: %s <library> network|name <printer>\n", argv[0]);
    return 2;
  }
  library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "dlopen: %s\n", dlerror());
    return 1;
  }

  open_function open_printer;
  open_function open_network_printer;
  close_function close_printer;
  free_string_function free_string;
  free_bytes_function free_bytes;
  ipv4_function fetch_ipv4_address;
  const int by_address = strcmp(argv[2], "network") == 0;
  const char* open_name = by_address ? "zubbidi_open_network_printer" : "zubbidi_open_printer";
  int ok = find("zubbidi_open_printer", &open_printer, sizeof open_printer) &&
           find("zubbidi_open_network_printer", &open_network_printer, sizeof open_network_printer) &&
           find("zubbidi_close_printer", &close_printer, sizeof close_printer) &&
           find("zubbidi_free_string", &free_string, sizeof free_string) &&
           find("zubbidi_free_bytes", &free_bytes, sizeof free_bytes) &&
           find("zubbidi_fetch_ipv4_address", &fetch_ipv4_address, sizeof fetch_ipv4_address);
  if (ok) {
    zubbidi_error_tag error = {0, NULL};
    zubbidi_printer_tag* printer = (by_address ? open_network_printer : open_printer)(argv[3], &error);
    if (printer == NULL) {
      ok = report_failure(open_name, &error);
    } else {
      for (size_t i = 0; i < sizeof queries / sizeof queries[0]; ++i) {
        ok = run_query(&queries[i], printer, free_string, free_bytes) && ok;
      }
      zubbidi_ipv4_address_tag address = fetch_ipv4_address(printer, &error);
      printf("zubbidi_fetch_ipv4_address %d %s %d\n", (int)error.code, error.message ? error.message : "",
             (int)address.ip_address[0]);
      close_printer(printer);
    }
  }
  dlclose(library);
  return ok ? 0 : 1;
}
