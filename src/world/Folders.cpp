/*
 * Holds the process's single GameFolders, made on first use.
 */
#include "world/Folders.h"

namespace ravel {

GameFolders& Folders() {
    static GameFolders folders;
    return folders;
}

}  // namespace ravel
