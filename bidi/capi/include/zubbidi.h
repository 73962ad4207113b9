/* The C interface of the printer-communication library: plain C functions that never let an
 * exception out. Failures come back in a caller-owned error record; heap results go back to the
 * library's release functions. Compiles as C11 and as C++. */
#ifndef ZUBBIDI_H
#define ZUBBIDI_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifndef __cplusplus
#include <assert.h> /* static_assert in C11 */
#endif

/* Only these functions leave the library; everything else is built with hidden visibility. */
#if defined(__GNUC__)
#define ZUBBIDI_EXPORT __attribute__((visibility("default")))
#else
#define ZUBBIDI_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A printer opened by zubbidi_open_printer or zubbidi_open_network_printer; opaque to callers. */
typedef struct zubbidi_printer_tag zubbidi_printer_tag;

/* The library's result codes in zubbidi_error_tag.code; 0 is success. Any other non-zero code is
 * the printer's own result code, passed on unchanged. */
enum zubbidi_result_code {
  ZUBBIDI_INVALID_ARGUMENT = 1000,
  ZUBBIDI_INVALID_PRINTER_NAME = 1001,
  ZUBBIDI_NOT_SUPPORTED = 1002, /* also: nothing listens on the printer's port (connection refused) */
  ZUBBIDI_NOT_REACHABLE = 1003,
  ZUBBIDI_ACCESS_DENIED = 1004,
  ZUBBIDI_TIMEOUT = 1005,
  ZUBBIDI_UNEXPECTED_REPLY = 1006,
  ZUBBIDI_OUT_OF_MEMORY = 1007,
  ZUBBIDI_SYSTEM_SERVICE = 1008,
  ZUBBIDI_USB_PORT_BUSY = 1009,
  ZUBBIDI_USB_READ = 1010,
  ZUBBIDI_CONNECTION = 1011,
  ZUBBIDI_OTHER = -1
};

/* Written only when the caller passes one. `message` is null or constant text of the library:
 * valid while the library is loaded, never released. */
typedef struct zubbidi_error_tag {
  int32_t code;
  const char* message;
} zubbidi_error_tag;

/* A raw record returned by value; `data` holds exactly `size` bytes and is released with
 * zubbidi_free_bytes. All zero on failure. */
typedef struct zubbidi_bytes_tag {
  size_t size;
  uint8_t* data;
} zubbidi_bytes_tag;

/* Each member in network byte order: the first octet of the dotted form first. */
typedef struct zubbidi_ipv4_address_tag {
  uint8_t ip_address[4];
  uint8_t subnet_mask[4];
  uint8_t default_gateway[4];
} zubbidi_ipv4_address_tag;

/* Callers in other languages lay these records out by hand, so their layout is fixed. */
static_assert(sizeof(zubbidi_error_tag) == 2 * sizeof(void*), "zubbidi_error_tag size");
static_assert(offsetof(zubbidi_error_tag, code) == 0, "zubbidi_error_tag code offset");
static_assert(offsetof(zubbidi_error_tag, message) == sizeof(void*), "zubbidi_error_tag message offset");
static_assert(sizeof(zubbidi_bytes_tag) == 2 * sizeof(void*), "zubbidi_bytes_tag size");
static_assert(offsetof(zubbidi_bytes_tag, size) == 0, "zubbidi_bytes_tag size offset");
static_assert(offsetof(zubbidi_bytes_tag, data) == sizeof(size_t), "zubbidi_bytes_tag data offset");
static_assert(sizeof(zubbidi_ipv4_address_tag) == 12, "zubbidi_ipv4_address_tag size");
static_assert(offsetof(zubbidi_ipv4_address_tag, ip_address) == 0, "ip_address offset");
static_assert(offsetof(zubbidi_ipv4_address_tag, subnet_mask) == 4, "subnet_mask offset");
static_assert(offsetof(zubbidi_ipv4_address_tag, default_gateway) == 8, "default_gateway offset");

/* A printer of the spooler by its name (UTF-8). Nothing is looked up yet: an unknown name opens
 * and its first call fails. Null on failure. */
ZUBBIDI_EXPORT zubbidi_printer_tag* zubbidi_open_printer(const char* printer_name, zubbidi_error_tag* error);
/* A printer at a network address (host name or dotted IPv4 text); resolved on the first call. */
ZUBBIDI_EXPORT zubbidi_printer_tag* zubbidi_open_network_printer(const char* printer_name,
                                                                 zubbidi_error_tag* error);
/* Null does nothing. Must not run while another call uses the same handle. */
ZUBBIDI_EXPORT void zubbidi_close_printer(zubbidi_printer_tag* printer);

/* Release a text result or the `data` of a byte buffer; null does nothing. */
ZUBBIDI_EXPORT void zubbidi_free_string(char* text);
ZUBBIDI_EXPORT void zubbidi_free_bytes(uint8_t* data);

/* 1 for a USB printer, 2 for a network printer, 0 on failure. */
ZUBBIDI_EXPORT int32_t zubbidi_get_connection_interface(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* JSON text {"device":…,"driver":…} from the spooler's driver; nothing is sent to the printer. */
ZUBBIDI_EXPORT char* zubbidi_get_device_info(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* Not available: always all zero with {-1, "not implemented"}. */
ZUBBIDI_EXPORT zubbidi_ipv4_address_tag zubbidi_fetch_ipv4_address(zubbidi_printer_tag* printer,
                                                                   zubbidi_error_tag* error);

/* Status and information queries. Each sends one request and waits for its reply. JSON results
 * are compact with their members sorted by name; text and JSON results are released with
 * zubbidi_free_string, byte results with zubbidi_free_bytes. On failure: null, all-zero bytes or
 * 0, with the error record filled (the printer's refusal as its own result code). */
ZUBBIDI_EXPORT char* zubbidi_fetch_printer_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_firmware_version(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* {"realtime_status":…,"serial_number":…} */
ZUBBIDI_EXPORT char* zubbidi_fetch_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* Plain text, not JSON. */
ZUBBIDI_EXPORT char* zubbidi_fetch_serial_number(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_identifiers(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* A JSON array with one number per version byte; the _raw form gives the bytes. */
ZUBBIDI_EXPORT char* zubbidi_fetch_ink_versions(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_ink_versions_raw(zubbidi_printer_tag* printer,
                                                                zubbidi_error_tag* error);
/* Plain text, not JSON. */
ZUBBIDI_EXPORT char* zubbidi_fetch_hostname(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_local_time(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_circulation_schedule(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* 1: the address comes from DHCP; 0: a fixed address, or a failure (see the error record). */
ZUBBIDI_EXPORT int32_t zubbidi_fetch_ip_address_configuration(zubbidi_printer_tag* printer,
                                                              zubbidi_error_tag* error);
/* The status records: decoded to JSON, or the whole record (result byte first) undecoded. */
ZUBBIDI_EXPORT char* zubbidi_fetch_realtime_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_realtime_status_raw(zubbidi_printer_tag* printer,
                                                                   zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_realtime_status_ex(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_realtime_status_ex_raw(zubbidi_printer_tag* printer,
                                                                      zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_live_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_live_status_raw(zubbidi_printer_tag* printer,
                                                               zubbidi_error_tag* error);

/* Settings, adjustments, maintenance commands and EEPROM blocks. Each command function sends one
 * request and returns once the printer has answered; on failure the record holds the code (the
 * printer's refusal as its own result code with no message, an argument out of range as 1000
 * with no message, a null pointer argument as 1000 with its name) and nothing was changed. */

/* One circulation time: `hours` 0-23, `minutes` 0-59, `type_` 1 (normal) or 2 (long). */
typedef struct zubbidi_circulation_schedule_record_tag {
  uint8_t hours;
  uint8_t minutes;
  int32_t type_;
} zubbidi_circulation_schedule_record_tag;

/* Only the first `count` entries (at most 8) are read or filled. */
typedef struct zubbidi_circulation_schedule_tag {
  uint8_t count;
  zubbidi_circulation_schedule_record_tag entries[8];
} zubbidi_circulation_schedule_tag;

/* One firmware part: `part_id` 1-8, `reserved` 0, `length` bytes (at least 1) at `data`, which
 * stay the caller's and must be valid until the call returns. */
typedef struct FirmwareUpdateEntry {
  uint32_t part_id;
  uint8_t reserved;
  uint32_t version;
  uint32_t length;
  const uint8_t* data;
} FirmwareUpdateEntry;

/* One entry of the printer's EEPROM block list. */
typedef struct zubbidi_eeprom_block_info_tag {
  int32_t block_id;
  int32_t attribute;
  uint64_t size;
} zubbidi_eeprom_block_info_tag;

/* `blocks` holds `count` entries and is never null after a successful call, even for count 0;
 * it is released with zubbidi_free_eeprom_block_info. */
typedef struct zubbidi_eeprom_block_info_list_tag {
  uint64_t count;
  zubbidi_eeprom_block_info_tag* blocks;
} zubbidi_eeprom_block_info_list_tag;

/* The contents of one block. A record from zubbidi_load_eeprom_block_data is this head followed
 * by the library's own storage of the bytes at `data`: it may be changed in place and stored,
 * and only zubbidi_free_eeprom_block_data releases it. A head of the caller's own (its `data`
 * pointing at the caller's bytes) may be stored too, and is never given to the free function. */
typedef struct zubbidi_eeprom_block_data_tag {
  int32_t block_id;
  int32_t attribute;
  uint64_t size;
  uint8_t* data;
} zubbidi_eeprom_block_data_tag;

static_assert(sizeof(zubbidi_circulation_schedule_record_tag) == 8, "circulation record size");
static_assert(offsetof(zubbidi_circulation_schedule_record_tag, hours) == 0, "hours offset");
static_assert(offsetof(zubbidi_circulation_schedule_record_tag, minutes) == 1, "minutes offset");
static_assert(offsetof(zubbidi_circulation_schedule_record_tag, type_) == 4, "type_ offset");
static_assert(sizeof(zubbidi_circulation_schedule_tag) == 68, "circulation schedule size");
static_assert(offsetof(zubbidi_circulation_schedule_tag, count) == 0, "schedule count offset");
static_assert(offsetof(zubbidi_circulation_schedule_tag, entries) == 4, "schedule entries offset");
static_assert(sizeof(FirmwareUpdateEntry) == 24, "FirmwareUpdateEntry size");
static_assert(offsetof(FirmwareUpdateEntry, part_id) == 0, "part_id offset");
static_assert(offsetof(FirmwareUpdateEntry, reserved) == 4, "reserved offset");
static_assert(offsetof(FirmwareUpdateEntry, version) == 8, "version offset");
static_assert(offsetof(FirmwareUpdateEntry, length) == 12, "length offset");
static_assert(offsetof(FirmwareUpdateEntry, data) == 16, "data offset");
static_assert(sizeof(zubbidi_eeprom_block_info_tag) == 16, "zubbidi_eeprom_block_info_tag size");
static_assert(offsetof(zubbidi_eeprom_block_info_tag, block_id) == 0, "info block_id offset");
static_assert(offsetof(zubbidi_eeprom_block_info_tag, attribute) == 4, "info attribute offset");
static_assert(offsetof(zubbidi_eeprom_block_info_tag, size) == 8, "info size offset");
static_assert(sizeof(zubbidi_eeprom_block_info_list_tag) == 16, "zubbidi_eeprom_block_info_list_tag size");
static_assert(offsetof(zubbidi_eeprom_block_info_list_tag, count) == 0, "list count offset");
static_assert(offsetof(zubbidi_eeprom_block_info_list_tag, blocks) == 8, "list blocks offset");
static_assert(sizeof(zubbidi_eeprom_block_data_tag) == 24, "zubbidi_eeprom_block_data_tag size");
static_assert(offsetof(zubbidi_eeprom_block_data_tag, block_id) == 0, "data block_id offset");
static_assert(offsetof(zubbidi_eeprom_block_data_tag, attribute) == 4, "data attribute offset");
static_assert(offsetof(zubbidi_eeprom_block_data_tag, size) == 8, "data size offset");
static_assert(offsetof(zubbidi_eeprom_block_data_tag, data) == 16, "data data offset");

/* True when the printer answers 0 (it may enter maintenance mode); false on a refusal (its code
 * in the record) or any failure. */
ZUBBIDI_EXPORT bool zubbidi_is_maintenance_mode_acceptable(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* Sends the `count` parts in one request; `entries` may be null only when `count` is 0. */
ZUBBIDI_EXPORT void zubbidi_update_firmware(zubbidi_printer_tag* printer, const FirmwareUpdateEntry* entries,
                                            size_t count, zubbidi_error_tag* error);

/* 1: the address comes from DHCP; 0: a fixed address. */
ZUBBIDI_EXPORT void zubbidi_update_ip_address_configuration(zubbidi_printer_tag* printer, int32_t ip_assign,
                                                            zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_ipv4_address(zubbidi_printer_tag* printer,
                                                const zubbidi_ipv4_address_tag* address, zubbidi_error_tag* error);
/* UTF-8 text; the printer keeps its first 32 bytes. */
ZUBBIDI_EXPORT void zubbidi_update_hostname(zubbidi_printer_tag* printer, const char* host_name,
                                            zubbidi_error_tag* error);

/* `v_rating_type` 0 or 1; `number` at most 8 bytes; `v_rate` 0-17. */
ZUBBIDI_EXPORT void zubbidi_update_print_head_serial_number(zubbidi_printer_tag* printer, int32_t v_rating_type,
                                                            const char* number, zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_v_rating(zubbidi_printer_tag* printer, int32_t v_rating_type, int32_t v_rate,
                                            zubbidi_error_tag* error);

/* Adjustments. Only the low 8 bits of `resolution` are used; the head values are sent as given
 * (pattern offsets in two's complement). */
ZUBBIDI_EXPORT void zubbidi_update_color_firing_adjustment(zubbidi_printer_tag* printer, int32_t resolution,
                                                           uint8_t cyan, uint8_t magenta, uint8_t yellow,
                                                           uint8_t black, zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_color_firing_adjustment(zubbidi_printer_tag* printer, int32_t resolution,
                                                          zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_white_firing_adjustment(zubbidi_printer_tag* printer, int32_t resolution,
                                                           uint8_t white_1, uint8_t white_2, uint8_t white_3,
                                                           uint8_t white_4, zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_white_firing_adjustment(zubbidi_printer_tag* printer, int32_t resolution,
                                                          zubbidi_error_tag* error);
/* The alignments refuse a resolution above 1. */
ZUBBIDI_EXPORT void zubbidi_update_white_color_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                                         uint8_t tate, uint8_t yoko, zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_white_color_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                                        zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_white_special_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                                           uint8_t tate, uint8_t yoko, zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_white_special_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                                          zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_execute_carriage_speed_adjustment(zubbidi_printer_tag* printer, bool reset,
                                                              zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_carriage_round_trip_misalignment_correction(zubbidi_printer_tag* printer,
                                                                               uint8_t rvs, uint8_t fwd,
                                                                               zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_carriage_round_trip_misalignment_correction(zubbidi_printer_tag* printer,
                                                                              zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_belt_pitch_print_head_length_correction(zubbidi_printer_tag* printer,
                                                                           uint8_t param_1, uint8_t param_2,
                                                                           uint8_t param_3, uint8_t param_4,
                                                                           zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_belt_pitch_print_head_length_correction_proroll(
    zubbidi_printer_tag* printer, uint8_t param_1, uint8_t param_2, uint8_t param_3, uint8_t param_4,
    zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_belt_pitch_print_head_length_correction_proroll(zubbidi_printer_tag* printer,
                                                                                  zubbidi_error_tag* error);

/* `utc_time` in seconds since 1970-01-01 00:00:00 UTC; the printer is set to this host's local
 * wall-clock time. */
ZUBBIDI_EXPORT void zubbidi_update_local_time(zubbidi_printer_tag* printer, int64_t utc_time,
                                              zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_circulation_schedule(zubbidi_printer_tag* printer,
                                                        const zubbidi_circulation_schedule_tag* schedule,
                                                        zubbidi_error_tag* error);

/* EEPROM blocks. On failure the list is {0, null} and the load null. */
ZUBBIDI_EXPORT zubbidi_eeprom_block_info_list_tag zubbidi_list_eeprom_blocks(zubbidi_printer_tag* printer,
                                                                             zubbidi_error_tag* error);
/* The `blocks` of a list; null does nothing. */
ZUBBIDI_EXPORT void zubbidi_free_eeprom_block_info(zubbidi_eeprom_block_info_tag* blocks);
/* `block_id` is sent as given (blocks such as 0x8011 are asked for by their number). */
ZUBBIDI_EXPORT zubbidi_eeprom_block_data_tag* zubbidi_load_eeprom_block_data(zubbidi_printer_tag* printer,
                                                                             int32_t block_id,
                                                                             zubbidi_error_tag* error);
/* A record of zubbidi_load_eeprom_block_data; null does nothing. */
ZUBBIDI_EXPORT void zubbidi_free_eeprom_block_data(zubbidi_eeprom_block_data_tag* block_data);
/* Sends `block_id`, `attribute` and the `size` bytes at `data` (below 2^32; `data` may be null
 * only when `size` is 0). The record stays the caller's. */
ZUBBIDI_EXPORT void zubbidi_store_eeprom_block_data(zubbidi_printer_tag* printer,
                                                    const zubbidi_eeprom_block_data_tag* block_data,
                                                    zubbidi_error_tag* error);
/* The status records of the Vok8 family, one pair per model and form: decoded to JSON, or the
 * whole record (result byte first) undecoded. A record of a length its decoder cannot read fails
 * the JSON form with {-1, "Unexpected exception was thrown"}. */
ZUBBIDI_EXPORT char* zubbidi_fetch_realtime_status_vok8(zubbidi_printer_tag* printer,
                                                        zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_realtime_status_vok8_raw(zubbidi_printer_tag* printer,
                                                                        zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_realtime_status_vok8sp(zubbidi_printer_tag* printer,
                                                          zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_realtime_status_vok8sp_raw(zubbidi_printer_tag* printer,
                                                                          zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_realtime_status_vok8sp_enhance(zubbidi_printer_tag* printer,
                                                                  zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag
zubbidi_fetch_realtime_status_vok8sp_enhance_raw(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_live_status_vok8(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_live_status_vok8_raw(zubbidi_printer_tag* printer,
                                                                    zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_live_status_vok8sp(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_live_status_vok8sp_raw(zubbidi_printer_tag* printer,
                                                                      zubbidi_error_tag* error);

/* Device identifier. The printer's IEEE 1284 device identifier as it reported it (plain text, not
 * JSON), cut at an embedded NUL; released with zubbidi_free_string. */
ZUBBIDI_EXPORT char* zubbidi_get_ieee1284_device_id(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* Log retrieval. The callback receives the log bytes while they arrive, on the caller's thread and
 * only during the call; `data` is valid during the callback only. A null `callback` fails with
 * {1000, "callback"} before anything is sent. */
typedef bool (*zubbidi_log_callback)(void* user, const uint8_t* data, size_t size);
/* The printer log, packet payloads in sequence order. Returning false stops the callbacks, not
 * the fetch; a log that ends before its last packet fails with 1006. */
ZUBBIDI_EXPORT void zubbidi_fetch_log(zubbidi_printer_tag* printer, zubbidi_log_callback callback, void* user,
                                      zubbidi_error_tag* error);
/* The parts log from `since` (seconds since 1970-01-01 UTC) on: the body in pieces, each reply
 * command's share followed by a (null, 0) call; every piece is delivered whatever the callback
 * returns. Returns the header's JSON text, released with zubbidi_free_string, or null. */
ZUBBIDI_EXPORT char* zubbidi_fetch_parts_log(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                                             zubbidi_log_callback callback, void* user, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_parts_log_vok8(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                                                  zubbidi_log_callback callback, void* user,
                                                  zubbidi_error_tag* error);
/* The same function as zubbidi_fetch_parts_log_vok8, under a second name. */
ZUBBIDI_EXPORT char* zubbidi_fetch_parts_log_common(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                                                    zubbidi_log_callback callback, void* user,
                                                    zubbidi_error_tag* error);

/* One humidify period: `weekday` 0-6 or 255 for no entry; hours 0-23 and minutes 0-59, or 255
 * for a time that is not set. */
typedef struct zubbidi_humidify_schedule_record_tag {
  int32_t weekday;
  uint8_t start_hours;
  uint8_t start_minutes;
  uint8_t stop_hours;
  uint8_t stop_minutes;
} zubbidi_humidify_schedule_record_tag;

/* `count` entries in use: at most 8 when sending, at most 7 when received. */
typedef struct zubbidi_humidify_schedule_tag {
  uint8_t count;
  zubbidi_humidify_schedule_record_tag entries[8];
} zubbidi_humidify_schedule_tag;

static_assert(sizeof(zubbidi_humidify_schedule_record_tag) == 8, "humidify record size");
static_assert(offsetof(zubbidi_humidify_schedule_record_tag, weekday) == 0, "weekday offset");
static_assert(offsetof(zubbidi_humidify_schedule_record_tag, start_hours) == 4, "start_hours offset");
static_assert(offsetof(zubbidi_humidify_schedule_record_tag, stop_minutes) == 7, "stop_minutes offset");
static_assert(sizeof(zubbidi_humidify_schedule_tag) == 68, "humidify schedule size");
static_assert(offsetof(zubbidi_humidify_schedule_tag, entries) == 4, "humidify entries offset");

/* Print heads by index or ink group. Integer arguments that name a head, a type or a resolution
 * use their low 8 bits; a value the command set refuses gives {1000, null} and sends nothing.
 * Colour values go out as black, magenta, cyan, yellow; white and special values as 1, 4, 3, 2. */
ZUBBIDI_EXPORT void zubbidi_update_color_firing_adjustment_with_index(zubbidi_printer_tag* printer,
                                                                      int32_t print_head_index, int32_t resolution,
                                                                      uint8_t cyan, uint8_t magenta, uint8_t yellow,
                                                                      uint8_t black, zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_color_firing_adjustment_with_index(zubbidi_printer_tag* printer,
                                                                     int32_t print_head_index, int32_t resolution,
                                                                     zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_white_firing_adjustment_with_index(zubbidi_printer_tag* printer,
                                                                      int32_t print_head_index, int32_t resolution,
                                                                      uint8_t white_1, uint8_t white_2,
                                                                      uint8_t white_3, uint8_t white_4,
                                                                      zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_white_firing_adjustment_with_index(zubbidi_printer_tag* printer,
                                                                     int32_t print_head_index, int32_t resolution,
                                                                     zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_special_firing_adjustment_with_index(zubbidi_printer_tag* printer,
                                                                        int32_t print_head_index, int32_t resolution,
                                                                        uint8_t special_1, uint8_t special_2,
                                                                        uint8_t special_3, uint8_t special_4,
                                                                        zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_special_firing_adjustment_with_index(zubbidi_printer_tag* printer,
                                                                       int32_t print_head_index, int32_t resolution,
                                                                       zubbidi_error_tag* error);
/* Heads alignment: `resolution` 0 or 1. */
ZUBBIDI_EXPORT void zubbidi_update_color_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                                         uint8_t value, zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_white_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                                         uint8_t value, zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_special_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                                           uint8_t value, zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_color_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                                        zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_white_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                                        zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_special_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                                          zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_v_rating_adjustment(zubbidi_printer_tag* printer, int32_t print_head,
                                                       uint8_t value, uint8_t reversal_value,
                                                       zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_v_rating_adjustment(zubbidi_printer_tag* printer, int32_t print_head_type,
                                                      zubbidi_error_tag* error);
/* `v_rating_type` goes first on the wire and is checked below 3, `print_head_index` second and
 * checked below 2. `number` is at most 8 bytes; a null `number` gives {1000, "number"}. */
ZUBBIDI_EXPORT void zubbidi_update_print_head_serial_number_with_index(zubbidi_printer_tag* printer,
                                                                       int32_t v_rating_type,
                                                                       int32_t print_head_index, const char* number,
                                                                       zubbidi_error_tag* error);
/* `v_rate` at most 17, or 50 for the Vok500 form. */
ZUBBIDI_EXPORT void zubbidi_update_v_rating_with_index(zubbidi_printer_tag* printer, int32_t v_rating_type,
                                                       int32_t print_head_index, int32_t v_rate,
                                                       zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_v_rating_with_index_vok500(zubbidi_printer_tag* printer, int32_t v_rating_type,
                                                              int32_t print_head_index, int32_t v_rate,
                                                              zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_update_belt_pitch_print_head_length_correction_vok500(
    zubbidi_printer_tag* printer, uint8_t param_1, uint8_t param_2, uint8_t param_3, uint8_t param_4,
    uint8_t param_5, uint8_t param_6, uint8_t param_7, uint8_t param_8, zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_reset_belt_pitch_print_head_length_correction_vok500(zubbidi_printer_tag* printer,
                                                                                 zubbidi_error_tag* error);

/* Printer operations. zubbidi_start_print returns the value the printer gives after its result
 * code, and 0 on failure: the record tells failure apart. `data` may be null when `size` is 0. */
ZUBBIDI_EXPORT void zubbidi_emulate_pressing_push_button(zubbidi_printer_tag* printer, int32_t button,
                                                         zubbidi_error_tag* error);
ZUBBIDI_EXPORT int32_t zubbidi_start_print(zubbidi_printer_tag* printer, const uint8_t* data, uint64_t size,
                                           zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_adjust_platen_height(zubbidi_printer_tag* printer, int32_t value_1, int32_t value_2,
                                                 zubbidi_error_tag* error);
ZUBBIDI_EXPORT void zubbidi_drive_platen_unit(zubbidi_printer_tag* printer, int32_t value,
                                              zubbidi_error_tag* error);
/* Times in seconds since 1970-01-01 UTC, from 2000-01-01 on. */
ZUBBIDI_EXPORT void zubbidi_update_polyester_printing_expiration_time(zubbidi_printer_tag* printer,
                                                                      int64_t expiration_time, int64_t printer_time,
                                                                      zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_polyester_printing_expiration_time(zubbidi_printer_tag* printer,
                                                                      zubbidi_error_tag* error);
/* Only the first `count` entries are read; a null `schedule` gives {1000, "schedule"}. */
ZUBBIDI_EXPORT void zubbidi_update_humidify_schedule(zubbidi_printer_tag* printer,
                                                     const zubbidi_humidify_schedule_tag* schedule,
                                                     zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_humidify_schedule(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* The level 1 to 3; the fetch returns 0 on failure. */
ZUBBIDI_EXPORT void zubbidi_update_humidify_extension(zubbidi_printer_tag* printer, int32_t param,
                                                      zubbidi_error_tag* error);
ZUBBIDI_EXPORT int32_t zubbidi_fetch_humidify_extension(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_ink_cartridge_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_firmware_version_for_vok8(zubbidi_printer_tag* printer,
                                                             zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidi_fetch_firmware_version_for_vok500(zubbidi_printer_tag* printer,
                                                               zubbidi_error_tag* error);
/* zubbidi_update_firmware for the Vok500 model, whose part ids run from 1 to 9. */
ZUBBIDI_EXPORT void zubbidi_update_firmware_vok500(zubbidi_printer_tag* printer, const FirmwareUpdateEntry* entries,
                                                   size_t count, zubbidi_error_tag* error);
/* The Vok500 live status over the request port and the control port. Not built: the record's
 * layout is not known. After the handle check both return null with {-1, "not implemented"} and
 * send nothing. */
ZUBBIDI_EXPORT char* zubbidi_fetch_live_status_vok500(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidictrl_fetch_live_status_vok500(zubbidi_printer_tag* printer, zubbidi_error_tag* error);

/* The live status of the enhanced Vok8 model with extra colours over the request channel, as its
 * siblings above: the 65-member document, or the whole record (result byte first) undecoded. */
ZUBBIDI_EXPORT char* zubbidi_fetch_live_status_vok8sp_enhance(zubbidi_printer_tag* printer,
                                                              zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidi_fetch_live_status_vok8sp_enhance_raw(zubbidi_printer_tag* printer,
                                                                              zubbidi_error_tag* error);

/* The control port of a network printer (TCP 48001). Each call opens its own connection, sends
 * one request and reads one reply. A printer on a USB port has no control port: 1002. A reply of
 * another kind, or a record too short for its decoder, gives 1006; a printer that stays silent
 * gives {-1, "Unexpected exception was thrown"}. Results are released as those of the request
 * channel. */
ZUBBIDI_EXPORT char* zubbidictrl_fetch_realtime_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidictrl_fetch_realtime_status_ex(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidictrl_fetch_realtime_status_vok8(zubbidi_printer_tag* printer,
                                                            zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidictrl_fetch_realtime_status_vok8sp(zubbidi_printer_tag* printer,
                                                              zubbidi_error_tag* error);
/* The plain members of the enhanced record, without the counters of its realtime form. */
ZUBBIDI_EXPORT char* zubbidictrl_fetch_realtime_status_vok8sp_enhance_ex(zubbidi_printer_tag* printer,
                                                                         zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidictrl_fetch_live_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidictrl_fetch_live_status_vok8(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidictrl_fetch_live_status_vok8sp(zubbidi_printer_tag* printer,
                                                          zubbidi_error_tag* error);
ZUBBIDI_EXPORT char* zubbidictrl_fetch_live_status_vok8sp_enhance(zubbidi_printer_tag* printer,
                                                                  zubbidi_error_tag* error);
/* A JSON array with one number per version byte. */
ZUBBIDI_EXPORT char* zubbidictrl_fetch_ink_versions(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
/* A non-zero result word at the head of the printer's answer is the error code. */
ZUBBIDI_EXPORT char* zubbidictrl_fetch_ink_cartridge_status(zubbidi_printer_tag* printer,
                                                            zubbidi_error_tag* error);
/* The payload of the reply as the printer sent it, undecoded (an empty payload gives size 0 and
 * a non-null `data`); the ink versions give the version bytes only. */
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidictrl_fetch_realtime_status_raw(zubbidi_printer_tag* printer,
                                                                       zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidictrl_fetch_realtime_status_ex_raw(zubbidi_printer_tag* printer,
                                                                          zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidictrl_fetch_realtime_status_vok8_raw(zubbidi_printer_tag* printer,
                                                                            zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidictrl_fetch_realtime_status_vok8sp_raw(zubbidi_printer_tag* printer,
                                                                              zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag
zubbidictrl_fetch_realtime_status_vok8sp_enhance_ex_raw(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidictrl_fetch_live_status_raw(zubbidi_printer_tag* printer,
                                                                   zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidictrl_fetch_live_status_vok8_raw(zubbidi_printer_tag* printer,
                                                                        zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidictrl_fetch_live_status_vok8sp_raw(zubbidi_printer_tag* printer,
                                                                          zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidictrl_fetch_live_status_vok8sp_enhance_raw(zubbidi_printer_tag* printer,
                                                                                  zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidictrl_fetch_live_status_vok500_raw(zubbidi_printer_tag* printer,
                                                                          zubbidi_error_tag* error);
ZUBBIDI_EXPORT zubbidi_bytes_tag zubbidictrl_fetch_ink_versions_raw(zubbidi_printer_tag* printer,
                                                                    zubbidi_error_tag* error);
/* The parts log over the control port, with the contract of zubbidi_fetch_parts_log. An answer
 * that carries no parts-log packet gives the document of an empty header. */
ZUBBIDI_EXPORT char* zubbidictrl_fetch_parts_log(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                                                 zubbidi_log_callback callback, void* user,
                                                 zubbidi_error_tag* error);

#ifdef __cplusplus
}
#endif

#endif /* ZUBBIDI_H */
