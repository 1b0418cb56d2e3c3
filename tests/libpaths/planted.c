/* A library planted in the folder a program is started from. Loaded, it leaves a file named
 * "planted-library-ran" there; it passes every call on to the real library it stands in for. */
#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void leaveMarker(void) {
    int fd = open("planted-library-ran", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0)
        close(fd);
}
