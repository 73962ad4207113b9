/* Loads libzubbidi.so the way callers in other languages do (dlopen, functions looked up by
 * name), opens one printer and runs every query on it, printing one line per function:
 *   <function> <value>          text, JSON or a number as the function gave it
 *   <function> bytes <hex>      a byte result
 * then looks up every setting, adjustment and EEPROM function and runs the harmless ones (the
 * maintenance-mode question, the EEPROM list, loading block 0x8011 and storing it back, the
 * IPv4 address through its record pointer), one line each.
 * Usage: zubbidi-queries-through-dlopen <library> network|name <printer>
 * Exits 0 when every function was found and every call succeeded, 1 otherwise (the failure
 * is on stderr). Every result is released, so a leak checker sees any leak of the library. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "zubbidi.h"

/* dlsym gives an address without a type, so these typedefs alone decide how each function is
   called. The compiler does not compare them with the prototypes in zubbidi.h: when a signature
   changes there, the matching typedef has to be changed by hand. */
typedef zubbidi_printer_tag* (*open_function)(const char*, zubbidi_error_tag*);
typedef void (*close_function)(zubbidi_printer_tag*);
typedef void (*free_string_function)(char*);
typedef void (*free_bytes_function)(uint8_t*);
/* The query types from here on take the same two arguments and differ only in what they return,
   which is why a result kind is enough to choose between them. */
typedef char* (*text_function)(zubbidi_printer_tag*, zubbidi_error_tag*);
typedef zubbidi_bytes_tag (*bytes_function)(zubbidi_printer_tag*, zubbidi_error_tag*);
typedef int32_t (*int_function)(zubbidi_printer_tag*, zubbidi_error_tag*);
typedef zubbidi_ipv4_address_tag (*ipv4_function)(zubbidi_printer_tag*, zubbidi_error_tag*);

/* The kind settles three things in run_query: the pointer type used for the call, how a failure is
   recognised, and which function releases the result. */
enum result_kind { TEXT, BYTES, INT32 };

struct query {
  const char* name;
  enum result_kind kind;
};

/* The kind must agree with the function's real return type. A wrong one still compiles and is
   found by name, but the call then goes through the wrong pointer type. Queries run, and print, in
   this order. */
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


/* Settings, adjustments, maintenance commands and EEPROM blocks. */
typedef bool (*bool_function)(zubbidi_printer_tag*, zubbidi_error_tag*);
/* The list comes back by value, but its blocks array is on the heap and goes back through
   free_block_info_function. */
typedef zubbidi_eeprom_block_info_list_tag (*list_blocks_function)(zubbidi_printer_tag*, zubbidi_error_tag*);
typedef void (*free_block_info_function)(zubbidi_eeprom_block_info_tag*);
typedef zubbidi_eeprom_block_data_tag* (*load_block_function)(zubbidi_printer_tag*, int32_t, zubbidi_error_tag*);
typedef void (*free_block_data_function)(zubbidi_eeprom_block_data_tag*);
typedef void (*store_block_function)(zubbidi_printer_tag*, const zubbidi_eeprom_block_data_tag*,
                                     zubbidi_error_tag*);
typedef void (*update_ipv4_function)(zubbidi_printer_tag*, const zubbidi_ipv4_address_tag*, zubbidi_error_tag*);

/* These names are only looked up, not called from this table, so functions such as
   zubbidi_update_firmware are checked for presence without running. The few that do run are looked
   up again in run_commands with their proper types. */
static const char* const command_names[] = {
    "zubbidi_is_maintenance_mode_acceptable",
    "zubbidi_update_firmware",
    "zubbidi_update_ip_address_configuration",
    "zubbidi_update_ipv4_address",
    "zubbidi_update_hostname",
    "zubbidi_update_print_head_serial_number",
    "zubbidi_update_v_rating",
    "zubbidi_update_color_firing_adjustment",
    "zubbidi_reset_color_firing_adjustment",
    "zubbidi_update_white_firing_adjustment",
    "zubbidi_reset_white_firing_adjustment",
    "zubbidi_update_white_color_alignment",
    "zubbidi_reset_white_color_alignment",
    "zubbidi_update_white_special_alignment",
    "zubbidi_reset_white_special_alignment",
    "zubbidi_execute_carriage_speed_adjustment",
    "zubbidi_update_carriage_round_trip_misalignment_correction",
    "zubbidi_reset_carriage_round_trip_misalignment_correction",
    "zubbidi_update_belt_pitch_print_head_length_correction",
    "zubbidi_update_belt_pitch_print_head_length_correction_proroll",
    "zubbidi_reset_belt_pitch_print_head_length_correction_proroll",
    "zubbidi_update_local_time",
    "zubbidi_update_circulation_schedule",
    "zubbidi_list_eeprom_blocks",
    "zubbidi_free_eeprom_block_info",
    "zubbidi_load_eeprom_block_data",
    "zubbidi_free_eeprom_block_data",
    "zubbidi_store_eeprom_block_data",
};

/* Set by main before the first call of find. Function pointers taken from it are valid only until
   main closes it. */
static void* library;

/* A function pointer from the library; dlsym's object pointer is converted through memcpy,
 * which ISO C allows where a cast would not be. */
static int find(const char* name, void* function, size_t size) {
  /* A missing name is reported here, so callers only pass the 0 on. */
  void* symbol = dlsym(library, name);
  if (symbol == NULL) {
    fprintf(stderr, "missing function %s\n", name);
    return 0;
  }
  /* The function argument is the address of the caller's pointer variable and size is that
     variable's size. The variable is written only on success, so a caller must check the result
     before calling through it. */
  memcpy(function, &symbol, size);
  return 1;
}

/* Returns 0 so that a caller can report and fail in one statement. The message may be null even
   when the code is set, and is then printed as empty text, because %s must not be given a null
   pointer. */
static int report_failure(const char* name, const zubbidi_error_tag* error) {
  fprintf(stderr, "%s failed: %d %s\n", name, (int)error->code, error->message ? error->message : "");
  return 0;
}

/* Returns 1 when the function was found and gave a result. The error record starts clean for each
   query, so one failure does not colour the next. */
static int run_query(const struct query* q, zubbidi_printer_tag* printer, free_string_function free_string,
                     free_bytes_function free_bytes) {
  zubbidi_error_tag error = {0, NULL};
  if (q->kind == TEXT) {
    text_function function;
    if (!find(q->name, &function, sizeof function)) return 0;
    char* text = function(printer, &error);
    if (text == NULL) return report_failure(q->name, &error);
    printf("%s %s\n", q->name, text);
    /* The text was allocated inside the library, so it goes back through the library's own
       function and not through free(), and only after it has been printed. */
    free_string(text);
  } else if (q->kind == BYTES) {
    bytes_function function;
    if (!find(q->name, &function, sizeof function)) return 0;
    zubbidi_bytes_tag bytes = function(printer, &error);
    /* Failure is told by the null data pointer, not by the size. */
    if (bytes.data == NULL) return report_failure(q->name, &error);
    printf("%s bytes ", q->name);
    /* Two digits per byte keep the leading zeros, so the bytes 0, 5, 1, 6 print as 00050106. */
    for (size_t i = 0; i < bytes.size; ++i) printf("%02x", bytes.data[i]);
    printf("\n");
    free_bytes(bytes.data);
  } else {
    int_function function;
    if (!find(q->name, &function, sizeof function)) return 0;
    int32_t value = function(printer, &error);
    /* An integer has no spare value to mark failure, as 0 can be a real answer, so the error code
       decides. */
    if (error.code != 0) return report_failure(q->name, &error);
    printf("%s %d\n", q->name, (int)value);
  }
  return 1;
}

/* Every command function is found; the harmless ones run on the printer. */
static int run_commands(zubbidi_printer_tag* printer) {
  int ok = 1;
  for (size_t i = 0; i < sizeof command_names / sizeof command_names[0]; ++i) {
    void* function;
    /* find stands to the left of && so that it runs for each name even after one was missing; with
       the operands swapped, the first gap would hide the others. The pointer itself is not used. */
    ok = find(command_names[i], &function, sizeof function) && ok;
  }
  bool_function is_maintenance_mode_acceptable;
  list_blocks_function list_blocks;
  free_block_info_function free_block_info;
  load_block_function load_block;
  free_block_data_function free_block_data;
  store_block_function store_block;
  update_ipv4_function update_ipv4_address;
  /* With any name missing, the function returns before it has sent a command to the printer. */
  if (!ok ||
      !find("zubbidi_is_maintenance_mode_acceptable", &is_maintenance_mode_acceptable,
            sizeof is_maintenance_mode_acceptable) ||
      !find("zubbidi_list_eeprom_blocks", &list_blocks, sizeof list_blocks) ||
      !find("zubbidi_free_eeprom_block_info", &free_block_info, sizeof free_block_info) ||
      !find("zubbidi_load_eeprom_block_data", &load_block, sizeof load_block) ||
      !find("zubbidi_free_eeprom_block_data", &free_block_data, sizeof free_block_data) ||
      !find("zubbidi_store_eeprom_block_data", &store_block, sizeof store_block) ||
      !find("zubbidi_update_ipv4_address", &update_ipv4_address, sizeof update_ipv4_address)) {
    return 0;
  }

  zubbidi_error_tag error = {0, NULL};
  const bool acceptable = is_maintenance_mode_acceptable(printer, &error);
  printf("zubbidi_is_maintenance_mode_acceptable %d %d\n", acceptable ? 1 : 0, (int)error.code);

  zubbidi_eeprom_block_info_list_tag list = list_blocks(printer, &error);
  if (list.blocks == NULL) return report_failure("zubbidi_list_eeprom_blocks", &error);
  printf("zubbidi_list_eeprom_blocks %d", (int)list.count);
  /* Each block prints as its id in hexadecimal and its size in decimal: id 0x8011 with size 16
     gives " 8011:16". */
  for (uint64_t i = 0; i < list.count; ++i) printf(" %x:%d", (unsigned)list.blocks[i].block_id, (int)list.blocks[i].size);
  printf("\n");
  free_block_info(list.blocks);

  zubbidi_eeprom_block_data_tag* block = load_block(printer, 0x8011, &error);
  if (block == NULL) return report_failure("zubbidi_load_eeprom_block_data", &error);
  /* The first data byte is read only when the block has one; an empty block prints 00. */
  printf("zubbidi_load_eeprom_block_data %x %d %d %02x\n", (unsigned)block->block_id, (int)block->attribute,
         (int)block->size, block->size > 0 ? block->data[0] : 0);
  /* Only the loaded copy changes here. The store below therefore hands over a block that begins
     with ee, not with the byte just printed. */
  block->data[0] = 0xEE;
  store_block(printer, block, &error);
  /* Storing takes the block as const and leaves it with the caller, so it is released before the
     code is checked, on success and failure alike. */
  free_block_data(block);
  if (error.code != 0) return report_failure("zubbidi_store_eeprom_block_data", &error);
  printf("zubbidi_store_eeprom_block_data 0\n");

  /* The braces fill the record by position, so they depend on the member order in zubbidi.h. */
  const zubbidi_ipv4_address_tag address = {{192, 0, 2, 7}, {255, 255, 255, 0}, {192, 0, 2, 1}};
  update_ipv4_address(printer, &address, &error);
  if (error.code != 0) return report_failure("zubbidi_update_ipv4_address", &error);
  printf("zubbidi_update_ipv4_address 0\n");
  return 1;
}

int main(int argc, char** argv) {
  /* The count is tested first, because argv[2] may be read only once it is known to exist. */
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
  /* Unlike the lookups in run_commands, this chain stops at the first missing name and leaves the
     later pointers unset. They may be used only inside the if (ok) below. */
  int ok = find("zubbidi_open_printer", &open_printer, sizeof open_printer) &&
           find("zubbidi_open_network_printer", &open_network_printer, sizeof open_network_printer) &&
           find("zubbidi_close_printer", &close_printer, sizeof close_printer) &&
           find("zubbidi_free_string", &free_string, sizeof free_string) &&
           find("zubbidi_free_bytes", &free_bytes, sizeof free_bytes) &&
           find("zubbidi_fetch_ipv4_address", &fetch_ipv4_address, sizeof fetch_ipv4_address);
  if (ok) {
    zubbidi_error_tag error = {0, NULL};
    /* Both open functions share one signature, so the mode just picks the pointer; argv[3] is a
       network address or a printer name accordingly. */
    zubbidi_printer_tag* printer = (by_address ? open_network_printer : open_printer)(argv[3], &error);
    if (printer == NULL) {
      ok = report_failure(open_name, &error);
    } else {
      for (size_t i = 0; i < sizeof queries / sizeof queries[0]; ++i) {
        /* The query is on the left of &&, so all of them run even after a failure, and ok
           remembers that one failed. */
        ok = run_query(&queries[i], printer, free_string, free_bytes) && ok;
      }
      ok = run_commands(printer) && ok;
      /* Read after run_commands, and so after its address update. Only the first byte of the
         address is printed. */
      zubbidi_ipv4_address_tag address = fetch_ipv4_address(printer, &error);
      printf("zubbidi_fetch_ipv4_address %d %s %d\n", (int)error.code, error.message ? error.message : "",
             (int)address.ip_address[0]);
      close_printer(printer);
    }
  }
  /* Has to come after the last call through any looked-up pointer, since unloading may unmap the
     code. Failed lookups and a failed open pass through here too. */
  dlclose(library);
  return ok ? 0 : 1;
}
