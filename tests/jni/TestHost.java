import com.wrenhollow.haulshoal.NativeInterface;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;

/** Hosts the game for a moment and prints what it is sent. Arguments: the package and the writable folder. */
public final class TestHost {
    private static final int WIDTH = 640, HEIGHT = 360;
    private static boolean checkedForUpdate;

    public static void main(String[] args) throws Exception {
        NativeInterface.services = TestHost::answer;
        require(NativeInterface.Start(args[0], args[1], WIDTH, HEIGHT, true), "the game starts");
        while (!checkedForUpdate) runFrames(1);
        runFrames(5);

        NativeInterface.Touch(NativeInterface.TOUCH_BEGAN, 0, 320, 100);
        NativeInterface.Touch(NativeInterface.TOUCH_ENDED, 0, 320, 100);
        NativeInterface.Key(NativeInterface.KEY_BACK);
        System.out.println("orders " + NativeInterface.CallNative("GetOrderInfo", null));

        NativeInterface.Pause();
        Files.copy(Path.of(args[1], "sd.sd"), Path.of(args[1], "before.sd"));
        NativeInterface.Resume();
        runFrames(5);

        Thread billing = new Thread(() -> NativeInterface.CallNative("AddCash", "[25]"));
        billing.start();
        billing.join();
        runFrames(1);
        NativeInterface.Pause();
        Files.copy(Path.of(args[1], "sd.sd"), Path.of(args[1], "after.sd"));

        NativeInterface.Stop();
        require(!NativeInterface.Frame(WIDTH, HEIGHT), "the game has ended");
    }

    private static String answer(String command, String argument) {
        System.out.println("sent " + command + " <" + argument + ">");
        switch (command) {
            case "MKDir":
                new File(argument.substring(2, argument.length() - 2)).mkdirs();
                return "";
            case "GetSDCardPath":
                return "no sd card";
            case "RegisterSensor":
                throw new IllegalStateException("no sensor here");
            case "CheckGameUpdate":
                checkedForUpdate = true;
                return null;
            default:
                return null;
        }
    }

    private static void runFrames(int count) throws InterruptedException {
        for (int i = 0; i < count; ++i) {
            require(NativeInterface.Frame(WIDTH, HEIGHT), "the game runs");
            Thread.sleep(16);
        }
    }

    private static void require(boolean holds, String claim) {
        if (!holds) throw new AssertionError("not so: " + claim);
    }
}
