/* Loads libDuviduUni.so as a C host would: binds its two exports, asks for the class factory,
 * makes the plug-in object through it, asks the object for IUnknown, and releases everything; the
 * library can then be unloaded. The interfaces are reached through their tables of entries, in
 * slot order. Exit status 0 when every step gives what it should. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

typedef int32_t HRESULT;
typedef struct {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
} GUID;

/* An object is seen here as a pointer to its table, and each call passes the object itself as the
   first argument. The order of the entries is the binary contract: swapping two would call the
   wrong function without any compile error. */
typedef struct UnknownTable UnknownTable;
typedef struct {
  const UnknownTable* table;
} Unknown;
struct UnknownTable {
  HRESULT (*QueryInterface)(Unknown* self, const GUID* iid, void** object);
  uint32_t (*AddRef)(Unknown* self);
  uint32_t (*Release)(Unknown* self);
};

typedef struct FactoryTable FactoryTable;
typedef struct {
  const FactoryTable* table;
} Factory;
/* The first three slots repeat those of Unknown, so the factory's own entries start at the fourth. */
struct FactoryTable {
  HRESULT (*QueryInterface)(Factory* self, const GUID* iid, void** object);
  uint32_t (*AddRef)(Factory* self);
  uint32_t (*Release)(Factory* self);
  HRESULT (*CreateInstance)(Factory* self, Unknown* outer, const GUID* iid, void** object);
  HRESULT (*LockServer)(Factory* self, int32_t lock);
};

typedef struct PluginTable PluginTable;
typedef struct {
  const PluginTable* table;
} Plugin;
struct PluginTable {
  HRESULT (*QueryInterface)(Plugin* self, const GUID* iid, void** object);
  uint32_t (*AddRef)(Plugin* self);
  uint32_t (*Release)(Plugin* self);
  /* Fourth slot, directly after the three shared ones; the plug-in's later entries are not needed
     here and are left out. */
  HRESULT (*GetInfo)(Plugin* self, uint32_t mode, void* buffer, uint32_t size, uint32_t* needed);
};

static const GUID kClsid = {0x6D6ABF26, 0x9F38, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
static const GUID kIidUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
static const GUID kIidClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
static const GUID kIidPrintOemUni2 = {0xB91220AC, 0x15CC, 0x4E7A, {0xA2, 0x1E, 0x95, 0x91, 0xF3, 0x4D, 0x6F, 0x6C}};

/* Returns from main with status 1 at the first failed step, without releasing what is held. The
   do-while makes the macro a single statement. */
#define CHECK(condition)                                         \
  do {                                                           \
    if (!(condition)) {                                          \
      fprintf(stderr, "line %d: %s failed\n", __LINE__, #condition); \
      return 1;                                                  \
    }                                                            \
  } while (0)

int main(int argc, char** argv) {
  CHECK(argc == 2);
  /* RTLD_NOW resolves the library's undefined functions at once, so a missing one fails here and
     not in a later call. */
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) fprintf(stderr, "%s\n", dlerror());
  CHECK(library != NULL);
  HRESULT (*getClassObject)(const GUID*, const GUID*, void**);
  HRESULT (*canUnloadNow)(void);
  *(void**)&getClassObject = dlsym(library, "DllGetClassObject");
  *(void**)&canUnloadNow = dlsym(library, "DllCanUnloadNow");
  CHECK(getClassObject != NULL && canUnloadNow != NULL);
  /* 0 means the library may be unloaded, 1 that something still holds it. Nothing has been created
     yet. */
  CHECK(canUnloadNow() == 0);

  Factory* factory = NULL;
  CHECK(getClassObject(&kClsid, &kIidClassFactory, (void**)&factory) == 0 && factory != NULL);
  CHECK(canUnloadNow() == 1);
  Plugin* plugin = NULL;
  CHECK(factory->table->CreateInstance(factory, NULL, &kIidPrintOemUni2, (void**)&plugin) == 0 && plugin != NULL);
  /* A count of 0 shows that the new plug-in object keeps no reference to its factory. */
  CHECK(factory->table->Release(factory) == 0);
  /* The factory is gone, so the plug-in object alone must now hold the library. */
  CHECK(canUnloadNow() == 1);

  uint32_t signature = 0;
  uint32_t needed = 0;
  CHECK(plugin->table->GetInfo(plugin, 1, &signature, sizeof signature, &needed) == 0);
  /* The four bytes of the signature fill the buffer exactly, and the needed size must say the
     same. */
  CHECK(signature == 0x4D534654 && needed == 4);

  Unknown* unknown = NULL;
  CHECK(plugin->table->QueryInterface(plugin, &kIidUnknown, (void**)&unknown) == 0 && unknown != NULL);
  /* Creation gave the first reference and QueryInterface the second, so this is the third. Both
     pointers share one count, which the releases below take from 2 through 1 to 0. */
  CHECK(unknown->table->AddRef(unknown) == 3);
  CHECK(unknown->table->Release(unknown) == 2);
  CHECK(unknown->table->Release(unknown) == 1);
  CHECK(plugin->table->Release(plugin) == 0);
  CHECK(canUnloadNow() == 0);
  /* Comes last because the tables and function pointers lie in the library and are invalid once it
     is unloaded. */
  CHECK(dlclose(library) == 0);
  puts("factory, object and release walked");
  return 0;
}
